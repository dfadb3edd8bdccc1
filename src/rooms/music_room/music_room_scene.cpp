/*
 * Builds the music room and hands its parts to MusicRoomScene. The two instruments are panels in
 * one group and share a single stand, and a RigFront brings Tollimo's arms in front of them.
 */
#include "activities/piano/piano.h"
#include "engine/animation/rig_front.h"
#include "engine/scene/scene.h"
#include "rooms/music_room/music_room.h"
#include "rooms/room_look.h"

namespace tollimo {
namespace {

using engine::Object;

void BuildInstruments(MusicRoomScene& music) {
  Object& panel = look::Group(music.object(), "InstrumentPanel");
  music.InstrumentPanel = panel;
  music.PianoPanel = BuildPiano(panel, "PianoPanel", InstrumentType::Piano);
  music.XylophonePanel = BuildPiano(panel, "XylophonePanel", InstrumentType::Xylophone);
  music.PianoPanel->PianoStand = music.XylophonePanel->PianoStand = BuildPianoStand(panel);

  // Tollimo stands behind the instrument, and reaches over it.
  const auto tollimo = engine::Scene::World().Find("Tollimo")->GetInChildren<engine::Rig>();
  constexpr float kArmsDepth = 45;
  look::Group(tollimo->object(), "ArmsOverInstrument", look::depth::kFrontProps + 10)
      .Add<engine::RigFront>(*tollimo, kArmsDepth, panel);
}

}  // namespace

MusicRoomScene& BuildMusicRoom(Object& parent) {
  constexpr float kRow = -436;
  Object& room = look::Room(parent, "MusicRoom");
  auto& music = room.Add<MusicRoomScene>();
  BuildInstruments(music);

  music.PlaySongButton = look::RoundButton(room, "PlaySongButton", "Ui_Play", {0, kRow}, 116, look::Tone::Yellow);
  music.MoreSongButton = look::RoundButton(room, "MoreSongButton", "Ui_MoreSongs", {-128, kRow}, 78);
  // The only tap wired here. MusicRoomScene::OnCreate wires the other buttons.
  music.MoreSongButton->OnClick.Add(&music, &MusicRoomScene::MoreSongButtonTapped);
  music.PlaylistHolder = look::Group(room, "PlaylistHolder", 0, {128, kRow});

  // The room opens with the piano, so the button starts with the xylophone.
  music.XylophoneButton = look::RoundButton(room, "XylophoneButton", "BGXylophone", {-226, 310}, 104);
  // Makes a change of picture swap the icon and leave the round button behind it as it is.
  music.XylophoneButton->sprite = music.XylophoneButton->icon;
  music.CloseButton = look::WayOut(room);
  music.SongNameLabel = look::SongTitle(room, "SongNameLabel");
  return music;
}

}  // namespace tollimo
