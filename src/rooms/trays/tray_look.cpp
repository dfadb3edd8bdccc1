/*
 * Builds the sprites, labels and buttons that the tray components reach through their handles. The
 * Dress overloads are chosen by component type, and the one for a DecoratingStrip builds on the
 * one for its base. AddTrayTemplates stores one template for each kind of part, which adds a named
 * child, attaches the component and dresses it. A button's final width waits until it starts, when
 * FillCell reads it from the grid above.
 */
#include "rooms/trays/tray_look.h"

#include "activities/christmas_tree/deco_tray.h"
#include "engine/render/camera.h"
#include "rooms/trays/decorating_strip.h"
#include "rooms/trays/tray_item.h"
#include "shell/assets/asset_manager.h"

namespace look {
namespace {

constexpr Vec2 kTraySize{560, 164};
/// High enough for the header above the tray.
constexpr Vec2 kWindow{engine::kScreenSize.x, 290};

/// Widens a tray's button, and the dish under its picture, to its cell, which is wider the fewer pieces the tray holds.
class FillCell final : public engine::Component {
 public:
  explicit FillCell(engine::Sprite& dish) : _dish(dish) {}

 private:
  void OnStart() override {
    // Without a grid above it, the button keeps the size it was built with.
    const auto grid = object().GetInParent<engine::Grid>();
    if (!grid) return;
    object().Get<engine::BoxCollider>()->size.x = grid->cell_size.x;
    // A cell 120 wide gives a dish of 118, which leaves a gap of 2 between neighbours.
    _dish->size.x = grid->cell_size.x - 2;
    // An answer's picture is a card already.
    const auto item = object().Get<tollimo::TrayItem>();
    // The type is read once, at the start, so UpdateUI has to set it before then. A button without
    // a TrayItem keeps its dish.
    _dish->SetActive(!item || item->ItemType != tollimo::TrayItemType::Republic);
  }

  engine::Handle<engine::Sprite> _dish;
};

}  // namespace

Object& TrayPlace(Object& room, Name name) {
  Object& place = Group(room, name, 20, {0, -346});
  place.Hide();
  return place;
}

void Dress(tollimo::TrayStrip& strip) {
  const Strip row = Shelf(strip.object(), "scrollView", {kWindow.x, -85}, kWindow, kWindow.x);
  strip.scrollView = row.view;
  strip.Grid = row.grid;
  strip.CenterOn = row.center;
}

void Dress(tollimo::DecoratingStrip& strip) {
  constexpr float kX = 238, kY = 38;
  // The cast picks the overload for the base. Without it this function would call itself without
  // end.
  Dress(static_cast<tollimo::TrayStrip&>(strip));
  strip.LeftArrow = ArrowButton(strip.object(), "LeftArrow", Side::Left, {-kX, kY});
  strip.RightArrow = ArrowButton(strip.object(), "RightArrow", Side::Right, {kX, kY});
  // Works out to {232, 42}, close to the right arrow at {238, 38}.
  strip.DoneButton = DoneButton(strip.object(), "DoneButton", {kX - 6, kY + 4});
}

void Dress(tollimo::TrayRow& tray) {
  Object& board = tray.object();
  board.Add<engine::Sprite>("Kit_Tray").size = kTraySize;
  tray.Grid = board.AddChild("Grid", {0, 0}).Add<engine::Grid>(Vec2(kFingerSize));
  tray.Grid->centred = true;
  tray.HeaderLabel = Ribbon(board, "HeaderLabel", "", {0, 97}, 450, Tone::Teal);
  // Small enough to leave the cake in view.
  tray.HeaderLabel->object().Parent()->SetScale(0.8f);
}

void Dress(tollimo::TrayButton& item) {
  // The width of 80 is only a beginning, since FillCell replaces it.
  engine::Sprite& dish = Slab(item.object(), "Dish", "Kit_Well", {}, {80, 108});
  item.ItemSprite = Picture(item.object(), "ItemSprite", "");
  // A child of the item's picture, so it follows the picture's scale and turn.
  item.OverlaySprite = Picture(item.ItemSprite->object(), "OverlaySprite", "");
  item.OverlaySprite->Hide();
  Tappable(item.object(), {80, 124}).sprite = item.ItemSprite;
  item.object().Add<FillCell>(dish);
}

}  // namespace look

namespace tollimo {

void AddTrayTemplates(AssetManager& assets) {
  assets.CakeTrayTemplate = look::TrayPart<Tray>("Tray");
  assets.TrayItemTemplate = look::TrayPart<TrayItem>("TrayItem");
  assets.DecoTrayItemTemplate = look::TrayPart<DecoTrayItem>("DecoTrayItem");
}

}  // namespace tollimo
