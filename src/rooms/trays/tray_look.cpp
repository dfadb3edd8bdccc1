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
constexpr Vec2 kWindow{engine::kScreenSize.x, 260};

/// A tray's button can be tapped across the whole of its cell, which is wider the fewer pieces the tray holds.
class FillCell final : public engine::Component {
  void OnStart() override {
    if (const auto grid = object().GetInParent<engine::Grid>())
      object().Get<engine::BoxCollider>()->size.x = grid->cell_size.x;
  }
};

}  // namespace

Object& TrayPlace(Object& room, Name name) {
  Object& place = Group(room, name, 20, {0, -338});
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
  constexpr float kX = 238, kY = 34;
  Dress(static_cast<tollimo::TrayStrip&>(strip));
  strip.LeftArrow = ArrowButton(strip.object(), "LeftArrow", Side::Left, {-kX, kY});
  strip.RightArrow = ArrowButton(strip.object(), "RightArrow", Side::Right, {kX, kY});
  strip.DoneButton = DoneButton(strip.object(), "DoneButton", {kX - 6, kY + 4});
}

void Dress(tollimo::TrayRow& tray) {
  Object& board = tray.object();
  board.Add<engine::Sprite>("Kit_Tray").size = kTraySize;
  tray.Grid = board.AddChild("Grid", {0, -2}).Add<engine::Grid>(Vec2(kFingerSize));
  tray.Grid->centred = true;
  tray.HeaderLabel = Ribbon(board, "HeaderLabel", "", {0, 88}, 420, Tone::Teal);
}

void Dress(tollimo::TrayButton& item) {
  item.ItemSprite = Picture(item.object(), "ItemSprite", "");
  item.OverlaySprite = Picture(item.ItemSprite->object(), "OverlaySprite", "");
  item.OverlaySprite->Hide();
  Tappable(item.object(), {80, 124}).sprite = item.ItemSprite;
  item.object().Add<FillCell>();
}

}  // namespace look

namespace tollimo {

void AddTrayTemplates(AssetManager& assets) {
  assets.CakeTrayTemplate = look::TrayPart<Tray>("Tray");
  assets.TrayItemTemplate = look::TrayPart<TrayItem>("TrayItem");
  assets.DecoTrayItemTemplate = look::TrayPart<DecoTrayItem>("DecoTrayItem");
}

}  // namespace tollimo
