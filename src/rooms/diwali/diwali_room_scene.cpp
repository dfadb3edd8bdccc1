/*
 * Builds the Diwali room: a scenery layer with the fireworks and three pictures, then the buttons
 * in front. The sky's effect and its sound are handed over separately, since the room shows the
 * one and mutes the other.
 */
#include "content/item_ids.h"
#include "engine/audio/audio_source.h"
#include "rooms/diwali/diwali_room.h"
#include "rooms/festival_look.h"

namespace tollimo {

FestivalRoomScene& BuildDiwaliRoom(engine::Object& parent) {
  using look::Tone;
  engine::Object& room = look::Room(parent, "DiwaliRoom");
  auto& diwali = room.Add<FestivalRoomScene>();
  engine::Object& scenery = look::Scenery(room);
  const look::Fireworks fireworks = look::SkyFireworks(scenery);
  diwali.FXFireworks = fireworks.effect;
  diwali.BGAudio = fireworks.sound;
  look::Picture(scenery, "Houses", "Dress_Diwali_Houses", {0, -44});
  look::Picture(scenery, "Lanterns", "Dress_Diwali_Lanterns", {0, 362});
  look::Picture(scenery, "Rangoli", "Dress_Diwali_Rangoli", {0, -312});

  // The three knobs stand 160 apart, at -160, 0 and 160. Each must be set, as must the way out,
  // because the room's OnCreate attaches to all four.
  diwali.SparklerButton =
      look::TreatButton(room, "SparklerButton", "Diwali_Sparkler", DailyItemTypes::Sparkler, -160, Tone::Pink);
  diwali.AnarButton = look::TreatButton(room, "AnarButton", "Diwali_Fountain", DailyItemTypes::Anar, 0, Tone::Orange);
  diwali.RocketButton =
      look::TreatButton(room, "RocketButton", "Diwali_Rocket", DailyItemTypes::Rocket, 160, Tone::Teal);
  diwali.CloseButton = look::WayOut(room);
  return diwali;
}

}  // namespace tollimo
