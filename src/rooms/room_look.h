#pragma once

#include "engine/tween/tweener.h"
#include "ui/look/look.h"

/// What the scene files of the rooms add to the shared vocabulary.
namespace look {

/// The object of a room, hidden. What is put straight under it lies in front of Tollimo and behind the display.
Object& Room(Object& parent, Name name);
/// The layer of a room that lies behind Tollimo.
Object& BackProps(Object& room);
/// The layer of a room that lies in front of Tollimo and behind the room's buttons.
Object& FrontProps(Object& room);
/// "CloseButton", in the corner where every room has it.
engine::Button& RoomCloseButton(Object& room);
/// The same, pressed by the back key too: for a screen without the row of room buttons.
engine::Button& WayOut(Object& room);
/// A thing to tap that shows a daily item, in the item's own picture, and answers to its id.
engine::Button& ItemButton(Object& parent, Name name, Name item_id, Vec2 at);
/// The name of the song that is playing, on a plate under the top row. It is made hidden.
engine::Label& SongTitle(Object& room, Name name);

/// Rocks an object from side to side once, to say that it can be tapped. It always ends upright.
class Wiggle final : public engine::Tweener {
 public:
  Wiggle() { duration = 0.7f; }

 private:
  void Apply(float factor) override;
  void OnHide() override { Apply(0); }
};

}  // namespace look
