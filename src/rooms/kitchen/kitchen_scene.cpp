/*
 * Builds the kitchen's objects and hands the shelf's view, grid, cell builder and arrows to the
 * Kitchen component that drives them.
 */
#include "rooms/kitchen/kitchen.h"
#include "rooms/room_look.h"
#include "rooms/shelf/daily_use_item_script.h"

namespace tollimo {

Kitchen& BuildKitchen(engine::Object& parent) {
  engine::Object& room = look::Room(parent, "Kitchen");
  auto& kitchen = room.Add<Kitchen>();

  look::Picture(look::FrontProps(room), "Table", "KitchenShelf", {0, -345});
  const look::Strip shelf = look::Shelf(room, "Shelf", {0, -286}, {420, 180}, 140);
  // Must be set before the first show, since OnShow calls the scroll view straight away.
  kitchen.scrollView = shelf.view;
  kitchen.grid = shelf.grid;
  kitchen.CenterOn = shelf.center;
  kitchen.CellTemplate = BuildShelfCell;
  kitchen.LeftArrow = look::ArrowButton(room, "LeftArrow", look::Side::Left, {-247, -276});
  kitchen.RightArrow = look::ArrowButton(room, "RightArrow", look::Side::Right, {247, -276});
  return kitchen;
}

}  // namespace tollimo
