#pragma once

#include "content/spin_reward_item.h"

namespace tollimo {

namespace SpinConfigJSONFields {
inline constexpr char JSONFileName[] = "jsons/spinrewards";
inline constexpr char RootKey[] = "spinrewards";
}  // namespace SpinConfigJSONFields

namespace SpinConfigTypes {
inline constexpr char Free[] = "free";
inline constexpr char Mission[] = "mission";
inline constexpr char Paid[] = "paid";
inline constexpr char Silver[] = "silver";
inline constexpr char Golden[] = "golden";
inline constexpr char Coin[] = "coin";
inline constexpr char Ad[] = "ad";
}  // namespace SpinConfigTypes

/// Prizes that are equally likely once their bucket is drawn.
class SpinRewardBucket : public ContentModel, public std::enable_shared_from_this<SpinRewardBucket> {
 public:
  using ContentModel::ContentModel;

  /// A weight: only its ratio to the other buckets' matters.
  float Probability() const { return GetFloat("pr"); }
  std::string Description() const { return TextAt("ds"); }
  const Models<SpinRewardItem>& RewardItems();
  Models<SpinRewardItem> AvailableRewardItems();
  bool IsValid() { return !AvailableRewardItems().empty(); }

  /// One of the available prizes at random; null, or the empty id, if there is none.
  std::shared_ptr<SpinRewardItem> GetReward();
  std::string GetRewardId();
  std::string ToString();

 private:
  std::optional<Models<SpinRewardItem>> _RewardItems;
};

/// The buckets of one spin type, for a range of spin counts.
class SpinConfig : public ContentModel {
 public:
  using ContentModel::ContentModel;

  /// From the minimum up to but not including the maximum.
  static float GetRandomNumber(float minimum, float maximum);
  static int GetRandomNumber(int minimum, int maximum);

  std::string Id() const { return TextAt("_id"); }
  std::string Type() const { return TextAt("tp"); }
  int StartSpin() const { return GetInt("ssp"); }
  int EndSpin() const { return GetInt("esp"); }
  const BaseCollection<SpinRewardBucket>& Buckets() const { return _buckets; }
  Models<SpinRewardBucket> ValidBuckets() const;
  Models<SpinRewardItem> RewardItems() const;

  /// Draws a bucket by weight among the valid ones, then one of its prizes. Gives the empty id if there is none.
  std::string CalculateReward() const;
  std::string ToString() const;

 private:
  BaseCollection<SpinRewardBucket> _buckets{Get<JsonArray>("bkts")};
};

/// Decides what a mystery box or the reward bubble holds, and counts the spins of each type.
class SpinRewardsManager : public Catalogue<SpinRewardsManager, SpinConfig, SpinConfigJSONFields::JSONFileName,
                                            SpinConfigJSONFields::RootKey> {
 public:
  static constexpr const char* FALLBACK_REWARD_ID = DailyItemTypes::Milk;
  /// What fills the other boxes when a table has too few prizes.
  static inline const std::vector<std::string> FALLBACK_SPIN_ITEMS = {"IRC-001", "IRC-002", "IRC-021", "IGF-001",
                                                                      "IRC-023", "IGF-002", "IGF-003", "IGF-004"};

  static int GetSpinTypeCount(std::string_view type);
  static void IncrementSpinTypeCount(std::string_view type);
  /// The table whose range holds the count, else the one whose range ends last; null for an unknown type.
  static std::shared_ptr<SpinConfig> GetSpinConfigByType(std::string_view type, int spinCount);
  static std::shared_ptr<SpinConfig> GetSpinConfigByType(std::string_view type);

  Models<SpinRewardItem> AllRewardItems();
  static std::shared_ptr<SpinRewardItem> GetSpinRewardItemById(std::string_view itemId);
  /// An id that no table holds gives a null entry.
  static Models<SpinRewardItem> GetSpinRewardItemsByIds(const std::vector<std::string>& itemIds);

  /// Draws an id without counting a spin.
  static std::string CalculateReward(std::string_view type);
  /// Draws a prize and counts the spin. An empty draw gives the fallback, which is null only if no table holds it.
  static std::shared_ptr<SpinRewardItem> CalculateRewardForSpinType(std::string_view type);
  /// The same, and fills `items` with what the other boxes show: usually eight or more prizes, and never a null.
  static std::shared_ptr<SpinRewardItem> CalculateReward(std::string_view type, Models<SpinRewardItem>& items);
};

}  // namespace tollimo
