#pragma once

#include "content/catalogue.h"

namespace tollimo {

class DailyItem;
class GameTheme;

namespace StoreJSONFields {
inline constexpr char JSONFileName[] = "jsons/store";
inline constexpr char RootKey[] = "store";
}  // namespace StoreJSONFields

namespace Schema::StoreItem {
inline constexpr char Id[] = "id";
inline constexpr char Name[] = "nm";
inline constexpr char Description[] = "ds";
inline constexpr char Image[] = "img";
inline constexpr char Template[] = "prf";
}  // namespace Schema::StoreItem

/// How a reward or an outfit is displayed.
class StoreItem : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Name() const { return TextAt(Schema::StoreItem::Name); }
  std::string Description() const { return TextAt(Schema::StoreItem::Description); }
  std::string Image() const { return TextAt(Schema::StoreItem::Image); }
  std::string TemplateName() const { return TextAt(Schema::StoreItem::Template); }
};

/// The store's entries, and the purchases made with coins and ladoos. A purchase changes only the profile, reaches
/// the save whole or not at all, and answers false, with nothing paid, when the player cannot afford it.
class Store : public Catalogue<Store, StoreItem, StoreJSONFields::JSONFileName, StoreJSONFields::RootKey> {
 public:
  static std::shared_ptr<StoreItem> GetStoreItemById(std::string_view id) { return Find(&StoreItem::Id, id); }

  /// Adds one to a consumable's count, or owns any other item. An item without an element cannot be bought.
  static bool PurchaseDailyItem(const std::shared_ptr<DailyItem>& item);
  /// Only pays: the caller applies the power.
  static bool PurchasePower(const std::shared_ptr<DailyItem>& item);
  static bool PurchaseTheme(const std::shared_ptr<GameTheme>& theme);
};

}  // namespace tollimo
