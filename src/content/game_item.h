/*
 * Describes the cards of the games popup and hands them out by kind. A card reads its texts, order
 * and reward from its own record, and through ElementItem it can look up the game element with the
 * same id. The manager sorts the cards by "ord" in PostLoad and picks the three kinds by comparing
 * "tp" with PopupItemTypes.
 */
#pragma once

#include "content/game_element.h"

namespace tollimo {

namespace GameItemJSONFields {
inline constexpr char JSONFileName[] = "jsons/gameitems";
inline constexpr char RootKey[] = "gameitems";
}  // namespace GameItemJSONFields

namespace PopupItemTypes {
// These must equal the "tp" texts of the records. A card with any other type is still in AllItems,
// but in none of the three lists by kind.
inline constexpr char Game[] = "game";
inline constexpr char Download[] = "dwnld";
inline constexpr char Ad[] = "ad";
}  // namespace PopupItemTypes

/// A card of the games popup: a game or festival room, a download link, or a video to watch for coins.
class GameItem : public ElementItem {
 public:
  using ElementItem::ElementItem;

  std::string Name() const { return TextAt("nm"); }
  std::string Image() const { return TextAt("img"); }
  /// One of PopupItemTypes.
  std::string ItemType() const { return TextAt("tp"); }
  std::string Description() const { return TextAt("ds"); }
  int SortId() const { return GetInt("ord"); }
  int CoinReward() const { return GetInt("rwd"); }
  std::string DownloadURL() const { return TextAt("url"); }
};

class GameItemManager
    : public Catalogue<GameItemManager, GameItem, GameItemJSONFields::JSONFileName, GameItemJSONFields::RootKey> {
 public:
  static Models<GameItem> AllItems() { return All(); }
  static std::shared_ptr<GameItem> GetItem(std::string_view id) { return Find(&GameItem::Id, id); }
  static Models<GameItem> AllGameItems() { return Where(&GameItem::ItemType, PopupItemTypes::Game); }
  static Models<GameItem> AllDownloadItems() { return Where(&GameItem::ItemType, PopupItemTypes::Download); }
  static Models<GameItem> AllAdItems() { return Where(&GameItem::ItemType, PopupItemTypes::Ad); }

 private:
  void PostLoad() override { SortItemsBy(&GameItem::SortId); }
};

}  // namespace tollimo
