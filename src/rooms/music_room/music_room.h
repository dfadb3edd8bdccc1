#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace tollimo {

class DailyItem;
class Piano;
enum class SongStoreType;

/// The room with the piano and the xylophone, one of which is out at a time. The child plays it, or has it play the
/// next song, a song from the store, or the whole playlist, and Tollimo plays along.
class MusicRoomScene final : public engine::Component {
 public:
  using ButtonRef = engine::Handle<engine::Button>;

  engine::Handle<engine::Object> InstrumentPanel;
  engine::Handle<Piano> PianoPanel, XylophonePanel;
  ButtonRef PlaySongButton, CloseButton, MoreSongButton;
  /// Switches instrument, and shows the one that is put away.
  ButtonRef XylophoneButton;
  /// Where the playlist button stands in this room.
  engine::Handle<engine::Object> PlaylistHolder;
  engine::Handle<engine::Label> SongNameLabel;

  engine::Handle<Piano> CurrentInstrument;

  /// Takes up a suggestion: the first song's id stands for the piano and the second's for the xylophone.
  void UseItem(const std::string& itemId);
  void ShowPiano();
  void ShowXylophone();
  void InstrumentButtonTapped();
  void CloseButtonTapped();
  void MoreSongButtonTapped();
  void UpdatePointer();

  // The songs, in music_room_songs.cpp.
  void PlaySongButtonTapped();
  /// The next of the unlocked songs, for its energy.
  void PlaySong();
  /// A row of the song store was chosen.
  void HandleAction(SongStoreType storeType, int index);
  /// The next song of the playlist, which has been paid for.
  void PlayPlaylist();
  void StopPlaying();
  void OnSongFinished();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  void ShowInstrument(Piano& instrument, Piano& other, const std::string& otherPicture);
  void HandleCutSceneFinished(CutSceneType type);
  static void PointAt(const engine::Button& button);
  static void PointUpAt(const engine::Button& button);

  void ListenToPlaylist();
  void StartSong(const DailyItem& song);
  void ShowNoSong();
  void StorePlaylistIndex() const;
  bool IsPlaylistEnd() const { return playlistIndex >= std::ssize(allSongs); }

  std::vector<std::shared_ptr<DailyItem>> allSongs;
  int pianoSongIndex = 0, playlistIndex = 0;
};

MusicRoomScene& BuildMusicRoom(engine::Object& parent);

}  // namespace tollimo
