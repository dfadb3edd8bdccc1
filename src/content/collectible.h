/*
 * Gives typed access to the collectibles document: a model reads its fields from one record by
 * short keys, and a manager finds and orders the models.
 */
#pragma once

#include "content/game_element.h"

namespace tollimo {

namespace CollectibleJSONFields {
// Being inline, each array is one object in the whole program. The catalogue takes two of them as
// template arguments, so its type is the same in every source file.
inline constexpr char JSONFileName[] = "jsons/Collectibles";
inline constexpr char RootKey[] = "collectibles";
inline constexpr char SortId[] = "ord";
inline constexpr char Name[] = "nm";
inline constexpr char Description[] = "ds";
inline constexpr char Image[] = "img";
inline constexpr char CollectibleType[] = "tp";
}  // namespace CollectibleJSONFields

/// A kind of thing that the child collects from mystery boxes. Some elements are priced in it.
class Collectible : public ElementItem {
 public:
  using ElementItem::ElementItem;

  int SortId() const { return GetInt(CollectibleJSONFields::SortId); }
  std::string Name() const { return TextAt(CollectibleJSONFields::Name); }
  std::string Description() const { return TextAt(CollectibleJSONFields::Description); }
  std::string Image() const { return TextAt(CollectibleJSONFields::Image); }
  // CollectibleCount() goes by Id() and not by this type.
  std::string CollectibleType() const { return TextAt(CollectibleJSONFields::CollectibleType); }
  /// How many the player holds.
  int CollectibleCount() const;
};

class CollectibleManager : public Catalogue<CollectibleManager, Collectible, CollectibleJSONFields::JSONFileName,
                                            CollectibleJSONFields::RootKey> {
 public:
  static Models<Collectible> AllCollectibles() { return All(); }
  // An unknown or empty id gives null.
  static std::shared_ptr<Collectible> GetCollectible(std::string_view id) { return Find(&Collectible::Id, id); }

 private:
  // Sorting the stored items by "ord" means the lists need no sort of their own.
  void PostLoad() override { SortItemsBy(&Collectible::SortId); }
};

}  // namespace tollimo
