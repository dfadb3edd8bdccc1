/*
 * Makes the parts that rooms share: the room object with its layers, the close button, item
 * buttons, the song title and the wiggle.
 */
#include "rooms/room_look.h"

#include <cmath>
#include <numbers>

#include "content/daily_item.h"
#include "shell/back_key/back_key_button_handler.h"

namespace look {

Object& Room(Object& parent, Name name) {
  // Depths add up along the parents, so the parent's total is taken off. Under a parent at 30, a
  // wanted depth of 100 is stored as 70.
  Object& room = Group(parent, name, depth::kRoomInterface - parent.TotalDepth());
  room.Hide();
  return room;
}

Object& BackProps(Object& room) { return Group(room, "BackProps", depth::kBackProps - room.TotalDepth()); }

Object& FrontProps(Object& room) { return Group(room, "FrontProps", depth::kFrontProps - room.TotalDepth()); }

engine::Button& RoomCloseButton(Object& room) { return CloseButton(room, "CloseButton", {240, 320}); }

engine::Button& WayOut(Object& room) {
  engine::Button& close = RoomCloseButton(room);
  room.Add<tollimo::BackKeyButtonHandler>(close);
  return close;
}

engine::Button& ItemButton(Object& parent, Name name, Name item_id, Vec2 at) {
  const auto item = tollimo::DailyItemManager::GetDailyItem(item_id);
  // An id without a daily item still gives a working button, only without a picture.
  engine::Button& button = PictureButton(parent, name, item ? item->Image() : "", at);
  button.object().alias = item_id;
  return button;
}

engine::Label& SongTitle(Object& room, Name name) {
  engine::Label& title = Text(room, name, "", {0, 388}, 27, {336, 36});
  // At -1 the plate lies behind its own text.
  Slab(title.object(), "Plate", "Kit_Plate", {0, -1}, {370, 50}).object().depth = -1;
  PopIn(title.object());
  title.Hide();
  return title;
}

void Wiggle::Apply(float factor) {
  constexpr float kDegrees = 16, kSwings = 5;
  // The swing dies away as factor grows: at 0.1 the sine is 1 and the angle 16 * 0.9 = 14.4
  // degrees, and at 1 the last term makes it zero.
  object().angles.z = kDegrees * std::sin(factor * kSwings * std::numbers::pi_v<float>) * (1 - factor);
}

}  // namespace look
