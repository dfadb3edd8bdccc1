/*
 * Builds the rain room hidden, fills in the handles that RainRoomScene works with, and leaves
 * every tap to that component.
 */
#include "rooms/festival_look.h"
#include "rooms/rain/rain_room.h"

namespace tollimo {

RainRoomScene& BuildRainRoom(engine::Object& parent) {
  engine::Object& room = look::Room(parent, "RainRoom");
  auto& rain = room.Add<RainRoomScene>();
  rain.PuddleFX = look::Picture(look::Scenery(room), "PuddleFX", "Rain_Puddle", {0, -312}).object();
  // The ripples hang under the puddle, so ShowGarden switches both with one flag.
  look::Effect(*rain.PuddleFX, "Ripples", "Puddle").Show();
  // Behind him, so that it falls behind his umbrella and never across his face.
  rain.RainFX = look::Effect(look::BackProps(room), "RainFX", "Rain").object();
  rain.FrogButton = look::Hopping(look::PictureButton(room, "FrogButton", "Rain_Frog", {-196, -400}, 144));
  rain.DuckButton = look::Hopping(look::PictureButton(room, "DuckButton", "Rain_Duck", {196, -396}, 144));
  rain.FrogButton->sound = rain.DuckButton->sound = "";
  // WayOut also ties the back key to this button.
  rain.CloseButton = look::WayOut(room);
  return rain;
}

}  // namespace tollimo
