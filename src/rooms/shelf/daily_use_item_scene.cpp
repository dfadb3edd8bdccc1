/*
 * Builds the two forms of a usable item: a shelf cell with dish, name and tweens, and a bare item
 * that stands in the room. Both share Dress for the picture and the badges, and DailyUseItemScript
 * fills these in once it is given an item.
 */
#include "rooms/shelf/daily_use_item_script.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Ease;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// The item's picture and its badges, on the cell's button.
void Dress(DailyUseItemScript& cell, Vec2 at, float side) {
  Object& face = cell.UseButton->object();
  cell.ItemSprite = look::Icon(face, "ItemSprite", "", at, side);

  cell.LockObject = look::Icon(face, "LockObject", "Ui_Lock", at + Vec2(24, -16), 60).object();
  cell.LockLevelLabel = look::Title(*cell.LockObject, "LockLevelLabel", "", {24, -18}, 24);
  cell.NewBanner = look::Icon(face, "NewBanner", "Ui_New", at + Vec2(38, 36), 52).object();
  look::Breathe(*cell.NewBanner);
  cell.Loader = look::Sunburst(face, "Loader", at, side).object();
  // The badges stay hidden until UpdateUI decides which of them the item needs.
  for (const auto& badge : {cell.LockObject, cell.NewBanner, cell.Loader}) badge->Hide();
}

}  // namespace

Object& BuildShelfCell(Object& parent) {
  Object& root = parent.AddChild("Cell");
  auto& cell = root.Add<DailyUseItemScript>();
  cell.UseButton = look::Hotspot(root, "UseButton", {0, 0}, {134, 160});
  Object& face = cell.UseButton->object();
  look::Picture(face, "Dish", "Shelf_Dish", {0, -24});
  cell.HeaderLabel = look::Title(face, "HeaderLabel", "", {0, -66}, 21, {132, 30});
  Dress(cell, {0, 20}, 108);

  cell.tweenScale = root.Add<engine::TweenScale>(Vec3(1), Vec3(0.01f), 0.3f, Ease::BackIn);
  // Both ends are placeholders; ScaleFinished sets them from the cell's place before each slide.
  cell.tweenPosition = root.Add<engine::TweenPosition>(Vec3(0), Vec3(0), 0.6f, Ease::Out);
  return root;
}

// It gets no tweens, so ShrinkItem and Settle leave it as it is.
DailyUseItemScript& BuildStandingItem(Object& parent, const std::string& name, Vec2 at) {
  Object& root = parent.AddChild(name, at);
  auto& cell = root.Add<DailyUseItemScript>();
  cell.UseButton = look::Hotspot(root, "UseButton", {0, 0}, {96, 104});
  Dress(cell, {0, 0}, 100);
  return cell;
}

}  // namespace tollimo
