#pragma once

#include "content/priced_item.h"

namespace tollimo {

namespace ThemeJSONFields {
inline constexpr char JSONFileName[] = "jsons/Themes";
inline constexpr char RootKey[] = "themes";
inline constexpr char Id[] = "id";
inline constexpr char SortId[] = "ord";
inline constexpr char Name[] = "nm";
inline constexpr char Description[] = "ds";
inline constexpr char ThumbImage[] = "img";
inline constexpr char ShortName[] = "sn";
}  // namespace ThemeJSONFields

/// A style for the rooms of the house. Its backgrounds are in the asset registry.
class GameTheme : public PricedItem {
 public:
  using PricedItem::PricedItem;

  int SortId() const { return GetInt(ThemeJSONFields::SortId); }
  std::string Name() const { return TextAt(ThemeJSONFields::Name); }
  std::string Description() const { return TextAt(ThemeJSONFields::Description); }
  std::string ThumbImage() const { return TextAt(ThemeJSONFields::ThumbImage); }
  /// The name of its downloadable content.
  std::string ShortName() const { return TextAt(ThemeJSONFields::ShortName); }

  /// False, with nothing changed, when the player has too little.
  bool PurchaseWithInGameCurrency() const { return BuyAndReport(); }

 private:
  std::string UnpricedCurrency() const override { return kNoCurrency; }
};

class GameThemeManager
    : public Catalogue<GameThemeManager, GameTheme, ThemeJSONFields::JSONFileName, ThemeJSONFields::RootKey> {
 public:
  static Models<GameTheme> AllGameThemes() { return All(); }
  static Models<GameTheme> AllThemesExcept(std::string_view id);
  static std::shared_ptr<GameTheme> GetGameTheme(std::string_view id) { return Find(&GameTheme::Id, id); }
  static std::shared_ptr<GameTheme> GetGameThemeByName(std::string_view name) { return Find(&GameTheme::Name, name); }
  static std::shared_ptr<GameTheme> GetGameThemeBySequence(int seq) { return Find(&GameTheme::SortId, seq); }

  /// The first of these ids whose theme is not in use. An owned one counts: it is as good a suggestion as any.
  static std::optional<std::string> GetUnPurchasedGameTheme(const std::vector<std::string>& themeIdList);
  /// Any theme that is not owned, at random.
  static std::shared_ptr<GameTheme> GetUnPurchasedGameTheme();

 private:
  void PostLoad() override { SortItemsBy(&GameTheme::SortId); }
};

}  // namespace tollimo
