/*
 * Builds the New Year room's objects and fills the handles that NewYearRoomScene works with. The
 * scenery goes under a parent of its own, the buttons and bursts straight onto the room. Left and
 * right pieces come from one helper, whose side of -1 or 1 mirrors them.
 */
#include "content/item_ids.h"
#include "engine/audio/audio_source.h"
#include "rooms/festival_look.h"
#include "rooms/new_year/new_year_room.h"

namespace tollimo {
namespace {

using engine::Object;

/// The poppers stand in the corners, and point in.
engine::Button& Popper(Object& room, const std::string& name, float side) {
  engine::Button& popper = look::PictureButton(room, name, "NewYear_Popper", {side * 216, -420}, 136);
  // Side 1 puts the popper at x 216 and flips it; side -1 puts it at -216 as drawn.
  popper.sprite->flip_x = side > 0;
  // The tap handler plays the popper's clip itself.
  popper.sound.clear();
  return popper;
}

engine::ParticleEffect& Burst(Object& room, const std::string& name, float side) {
  auto& burst = look::Effect(room, name, "Popper", {side * 196, -396});
  // The burst sits 20 nearer the middle than its popper and 24 higher, by the popper's mouth.
  burst.object().angles.z = side * 18;
  return burst;
}

}  // namespace

NewYearRoomScene& BuildNewYearRoom(Object& parent) {
  Object& room = look::Room(parent, "NewYearRoom");
  auto& party = room.Add<NewYearRoomScene>();
  Object& scenery = look::Scenery(room);
  const look::Fireworks fireworks = look::SkyFireworks(scenery);
  party.FXFireworks = fireworks.effect;
  party.audioSource = fireworks.sound;
  look::Picture(scenery, "Skyline", "Dress_NewYear_Skyline", {0, 12});
  look::Picture(scenery, "Bunting", "Dress_NewYear_Bunting", {0, 370});
  look::Picture(scenery, "Confetti", "Dress_NewYear_Confetti", {0, -326});
  for (const float x : {-226.f, 226.f})
    look::Picture(scenery, "Balloons", "Dress_NewYear_Balloons", {x, -150}).flip_x = x > 0;

  // PartyPopper and FXPopper1 must stay on the same side, because the tap handler pairs them, and
  // likewise the second two.
  party.PartyPopper = Popper(room, "PartyPopper", -1);
  party.PartyPopper2 = Popper(room, "PartyPopper2", 1);
  party.MusicPlayer =
      look::TreatButton(room, "MusicPlayer", "Icon_PartyDance", DailyItemTypes::NewYrCountDance, -68, look::Tone::Pink);
  party.CountdownButton = look::TreatButton(room, "CountdownButton", "Icon_Countdown", DailyItemTypes::NewYrCountDown,
                                            68, look::Tone::Blue);
  party.FXPopper1 = Burst(room, "FXPopper1", -1);
  party.FXPopper2 = Burst(room, "FXPopper2", 1);
  party.CloseButton = look::WayOut(room);
  return party;
}

}  // namespace tollimo
