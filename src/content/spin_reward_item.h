#pragma once

#include "content/game_element.h"

namespace tollimo {

class SpinRewardBucket;
class StoreItem;

enum class RewardAtlas { Common, Item, Character };

/// One prize of a mystery box or of the reward bubble. Whoever shows it also grants it, by its Type(). A prize whose
/// catalogue entry is missing looks like a heap of coins.
class SpinRewardItem : public ContentModel {
 public:
  SpinRewardItem(std::weak_ptr<SpinRewardBucket> bucket, JsonObject record)
      : ContentModel(std::move(record)), _bucket(std::move(bucket)) {}

  /// The id of its element.
  std::string Id() const { return TextAt("ge"); }
  bool IsConsumable() const { return GetBool("ic"); }
  int Quantity() const { return GetInt("qt"); }
  std::shared_ptr<SpinRewardBucket> Bucket() const { return _bucket.lock(); }
  /// The weight of its bucket.
  float Probability() const;

  std::shared_ptr<GameElement> Element() const { return GameElementManager::GetGameElementById(Id()); }
  std::shared_ptr<tollimo::StoreItem> StoreItem() const;
  /// The element's type; empty without an element.
  std::string Type() const;
  /// What is granted: the quantity times the element's value.
  int TotalValue() const;
  /// Whether the player, as he is now, has a use for it.
  bool IsAvailable() const;

  std::string SpriteName() const { return Look().sprite; }
  RewardAtlas Atlas() const { return Look().atlas; }
  /// What follows the amount on the prize's label: "Coins", "x Star".
  std::string CurrencyName() const { return Look().caption; }
  std::string Name() const;
  std::string Description() const;
  std::string ToString() const;

 private:
  struct Display {
    std::string sprite;
    RewardAtlas atlas;
    std::string caption;
  };
  Display Look() const;

  std::weak_ptr<SpinRewardBucket> _bucket;
};

}  // namespace tollimo
