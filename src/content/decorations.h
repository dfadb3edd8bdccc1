/*
 * Describes the pieces for decorating a cake and a tree, which come from two documents with the
 * same record layout. A shared base reads the type, the pictures and the colour, and each document
 * has its own item class and manager. The managers split their pieces into trays by comparing the
 * type text with the constants below.
 */
#pragma once

#include "content/game_element.h"
#include "engine/math.h"

namespace tollimo {

namespace CakeJSONFields {
// The document name and root key go to the catalogue as template arguments, which is what sets the
// two managers apart besides their item class.
inline constexpr char JSONFileName[] = "jsons/cakedecorations";
inline constexpr char RootKey[] = "cakedecorations";
}  // namespace CakeJSONFields

namespace TreeJSONFields {
inline constexpr char JSONFileName[] = "jsons/treedecorations";
inline constexpr char RootKey[] = "treedecorations";
}  // namespace TreeJSONFields

namespace CakeItemTypes {
// These must equal the "type" texts of the records exactly, case included, or the piece appears in
// none of the lists below.
inline constexpr char Cake[] = "cake";
inline constexpr char Icing[] = "icing";
inline constexpr char Topping[] = "topping";
inline constexpr char Center[] = "center";
}  // namespace CakeItemTypes

namespace TreeItemType {
inline constexpr char Topper[] = "topper";
inline constexpr char Ball[] = "ball";
inline constexpr char Bell[] = "bell";
inline constexpr char SplChar[] = "splchar";
inline constexpr char Gift[] = "gift";
inline constexpr char Light[] = "light";
}  // namespace TreeItemType

// Wraps the nested colour record of a piece, so its channels are read with the same getters as
// other content.
class ColorDetails : public ContentModel {
 public:
  using ContentModel::ContentModel;

  float Red() const { return GetFloat("r"); }
  float Green() const { return GetFloat("g"); }
  float Blue() const { return GetFloat("b"); }
};

/// A piece that the child picks from a tray, for the birthday cake or the Christmas tree.
class DecorationItem : public ElementItem {
 public:
  using ElementItem::ElementItem;

  std::string ItemType() const { return TextAt("type"); }
  /// The picture on the cake or tree.
  std::string MainImage() const { return TextAt("main_img"); }
  /// The picture in the tray.
  std::string IconImage() const { return TextAt("icon_img"); }

 protected:
  /// White, which tints nothing, for a piece without a colour.
  engine::Color Tint() const {
    // A piece without a "color" leaves this model with no raw record, and the next line tests for
    // that before it reads a channel.
    const ColorDetails color(Get<JsonObject>("color"));
    // The channels pass through unscaled and alpha is fixed at 1: r 1, g 0.5 and b 0 give {1, 0.5,
    // 0, 1}.
    return color.GetRaw() ? engine::Color{color.Red(), color.Green(), color.Blue(), 1} : engine::Color{};
  }
};

class CakeItem : public DecorationItem {
 public:
  using DecorationItem::DecorationItem;

  // Worked out from the record at each call.
  engine::Color IcingColor() const { return Tint(); }
};

class TreeItem : public DecorationItem {
 public:
  using DecorationItem::DecorationItem;

  engine::Color ItemColor() const { return Tint(); }
};

class CakeDecorationManager
    : public Catalogue<CakeDecorationManager, CakeItem, CakeJSONFields::JSONFileName, CakeJSONFields::RootKey> {
 public:
  // Unlike the lookup by id, this filter has no special case for an empty text: it would return
  // the pieces that have no type.
  static Models<CakeItem> OfType(std::string_view type) { return Where(&CakeItem::ItemType, type); }
  static Models<CakeItem> CakeItems() { return OfType(CakeItemTypes::Cake); }
  static Models<CakeItem> IcingItems() { return OfType(CakeItemTypes::Icing); }
  static Models<CakeItem> ToppingItems() { return OfType(CakeItemTypes::Topping); }
  static Models<CakeItem> CenterItems() { return OfType(CakeItemTypes::Center); }
  // Null for an unknown or empty id, so check the result before use.
  static std::shared_ptr<CakeItem> GetCakeItemById(std::string_view id) { return Find(&CakeItem::Id, id); }
};

// Works as the cake's manager does, but on its own document, so an id is looked up among tree
// pieces only.
class TreeDecorationManager
    : public Catalogue<TreeDecorationManager, TreeItem, TreeJSONFields::JSONFileName, TreeJSONFields::RootKey> {
 public:
  static Models<TreeItem> OfType(std::string_view type) { return Where(&TreeItem::ItemType, type); }
  static Models<TreeItem> TopperItems() { return OfType(TreeItemType::Topper); }
  static Models<TreeItem> BallItems() { return OfType(TreeItemType::Ball); }
  static Models<TreeItem> BellItems() { return OfType(TreeItemType::Bell); }
  static Models<TreeItem> LightItems() { return OfType(TreeItemType::Light); }
  static Models<TreeItem> GiftItems() { return OfType(TreeItemType::Gift); }
  // A new kind of piece needs a constant above and a list like these; until then OfType() can
  // still fetch it by its text.
  static Models<TreeItem> SplCharItems() { return OfType(TreeItemType::SplChar); }
  static std::shared_ptr<TreeItem> GetTreeItemById(std::string_view id) { return Find(&TreeItem::Id, id); }
};

}  // namespace tollimo
