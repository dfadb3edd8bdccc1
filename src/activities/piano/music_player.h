#pragma once

#include <memory>
#include <string>

#include "activities/piano/note_player.h"

namespace engine {
class AudioClip;
}

namespace tollimo {

struct MusicNote {
  std::string Note;
  float tempo = 0;
};

/// Plays a song without a keyboard, on the audio source of its own object, so that each note cuts off the one before.
/// It does not look at the sound switch: the sound manager mutes it.
class MusicPlayer final : public NotePlayer {
 public:
  static inline engine::Handle<MusicPlayer> Instance;

  std::shared_ptr<engine::AudioClip> clip;

  void Mute(bool value);
  /// In place of the song under way, on the sound manager's clip of that name.
  void PlaySong(const std::string& songId, const std::string& clipName);
  /// OnSongFinished is not raised.
  void StopPlaying();
  void PlayNoteWithPitch(int semitone) { Strike(OwnSource(), semitone); }

 private:
  void OnCreate() override;
  void OnStart() override { OctaveOffset = 21; }
  void OnHide() override { StopPlaying(); }

  void PlayNote(int semitone) override { PlayNoteWithPitch(semitone); }
  void SongFinished() override { OnSongFinished(); }
};

}  // namespace tollimo
