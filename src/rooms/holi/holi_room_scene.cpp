/*
 * Builds the Holi room, with the speaker and its two effects on the cabinet and the toys near the
 * bottom.
 */
#include "rooms/festival_look.h"
#include "rooms/holi/holi_room.h"

namespace tollimo {

HoliRoomScene& BuildHoliRoom(engine::Object& parent) {
  // Shared by the speaker and its effects, so that they move together. The notes start 40 higher,
  // at -20.
  constexpr engine::Vec2 kOnCabinet{-218, -60};
  engine::Object& room = look::Room(parent, "HoliRoom");
  auto& holi = room.Add<HoliRoomScene>();
  holi.HighlightFX = look::Effect(room, "HighlightFX", "Highlight", kOnCabinet).object().SetScale(0.8f);
  holi.MusicSpeaker = look::PictureButton(room, "MusicSpeaker", "Speaker", kOnCabinet);
  holi.MusicNoteFX = look::Effect(room, "MusicNoteFX", "MusicNotes", kOnCabinet + engine::Vec2(0, 40)).object();
  holi.Balloon = look::PictureButton(room, "Balloon", "Holi_Balloon", {-176, -402}, 150);
  holi.Pichkari = look::PictureButton(room, "Pichkari", "Holi_WaterGun", {170, -408}, 170);
  holi.CloseButton = look::WayOut(room);
  return holi;
}

}  // namespace tollimo
