#pragma once

#include "content/priced_item.h"

namespace tollimo {

namespace DailyItemJSONFields {
inline constexpr char JSONFileName[] = "jsons/Items";
inline constexpr char RootKey[] = "items";
inline constexpr char Id[] = "id";
inline constexpr char SortId[] = "ord";
inline constexpr char Name[] = "nm";
inline constexpr char Description[] = "ds";
inline constexpr char Image[] = "img";
inline constexpr char ItemType[] = "tp";
inline constexpr char Action[] = "action";
inline constexpr char ShortName[] = "sn";
}  // namespace DailyItemJSONFields

namespace ItemTypes {
inline constexpr char Food[] = "food";
inline constexpr char Bath[] = "bath";
inline constexpr char Toy[] = "sport";
inline constexpr char Music[] = "music";
inline constexpr char Dance[] = "dance";
inline constexpr char Nursery[] = "nursery";
inline constexpr char Learn[] = "learn";
inline constexpr char Power[] = "power";
inline constexpr char Playlist[] = "playlist";
}  // namespace ItemTypes

/// Something the child uses with Tollimo: a food, a toy, a dance, a rhyme. Whatever depends on the player is read
/// from the profile at each call.
class DailyItem : public PricedItem {
 public:
  using PricedItem::PricedItem;

  /// For a dance this is also the number of its song and its moves.
  int SortId() const { return GetInt(DailyItemJSONFields::SortId); }
  std::string Name() const { return TextAt(DailyItemJSONFields::Name); }
  std::string Description() const { return TextAt(DailyItemJSONFields::Description); }
  std::string Image() const { return TextAt(DailyItemJSONFields::Image); }
  std::string ItemType() const { return TextAt(DailyItemJSONFields::ItemType); }
  /// The name of the need action that lists this item.
  std::string Action() const { return TextAt(DailyItemJSONFields::Action); }
  std::string ShortName() const { return TextAt(DailyItemJSONFields::ShortName); }

  int UseCount() const;
  /// What a use adds to the player's energy: negative for a cost.
  int Energy() const;
  /// Only the tutorial locks items. Views that lock by level compare UnlockLevel() themselves.
  bool IsUnlocked() const;
  bool IsNewlyUnlocked() const;
  int UnlockLevel() const;
};

/// Every list is in "ord" order unless it says otherwise.
class DailyItemManager
    : public Catalogue<DailyItemManager, DailyItem, DailyItemJSONFields::JSONFileName, DailyItemJSONFields::RootKey> {
 public:
  static Models<DailyItem> AllDailyItems() { return All(); }
  static std::shared_ptr<DailyItem> GetDailyItem(std::string_view id);

  static Models<DailyItem> AllFoodItems() { return OfType(ItemTypes::Food); }
  static Models<DailyItem> AllBathItems() { return OfType(ItemTypes::Bath); }
  static Models<DailyItem> AllToyItems() { return OfType(ItemTypes::Toy); }
  static Models<DailyItem> AllMusicItems() { return OfType(ItemTypes::Music); }
  static Models<DailyItem> AllDanceItems() { return OfType(ItemTypes::Dance); }
  static Models<DailyItem> AllPlaylistItems() { return OfType(ItemTypes::Playlist); }
  static Models<DailyItem> AllNurseryItems() { return OfType(ItemTypes::Nursery); }
  static Models<DailyItem> AllLearnItems() { return OfType(ItemTypes::Learn); }
  static Models<DailyItem> AllPowerItems() { return OfType(ItemTypes::Power); }

  static Models<DailyItem> AllUnlockedNurseryItems() { return Unlocked(ItemTypes::Nursery); }
  static Models<DailyItem> AllUnlockedLearnItems() { return Unlocked(ItemTypes::Learn); }
  static Models<DailyItem> AllUnlockedDanceItems() { return Unlocked(ItemTypes::Dance); }
  static Models<DailyItem> AllUnlockedPianotems() { return Unlocked(ItemTypes::Music); }
  static bool HasUnlockedAllDances() { return AllUnlockedDanceItems().size() == AllDanceItems().size(); }
  static bool HasUnlockedAllSongs() { return AllUnlockedPianotems().size() == AllMusicItems().size(); }
  static Models<DailyItem> AllPurchasedDanceItems() { return Purchased(ItemTypes::Dance); }
  static Models<DailyItem> AllPurchasedPianoItems() { return Purchased(ItemTypes::Music); }

  /// The least used first.
  static Models<DailyItem> LeastUsedFoodItems() { return ByUse(ItemTypes::Food); }
  static Models<DailyItem> LeastUsedBathItems() { return ByUse(ItemTypes::Bath); }

  /// The broker path that announces the use of a food or bath item; empty for any other.
  static std::string GetUsedEventForItem(const std::shared_ptr<DailyItem>& item);

 private:
  void PostLoad() override { SortItemsBy(&DailyItem::SortId); }

  static Models<DailyItem> OfType(std::string_view type);
  static Models<DailyItem> Unlocked(std::string_view type);
  static Models<DailyItem> Purchased(std::string_view type);
  static Models<DailyItem> ByUse(std::string_view type);
};

}  // namespace tollimo
