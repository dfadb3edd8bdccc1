/*
 * Sounds a song on a single audio source, leaving the timing of the notes to NotePlayer.
 */
#include "activities/piano/music_player.h"

#include "engine/audio/audio_source.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {

void MusicPlayer::OnCreate() {
  if (!Instance) Instance = this;
}

void MusicPlayer::Mute(bool value) { OwnSource().mute = value; }

void MusicPlayer::PlaySong(const std::string& songId, const std::string& clipName) {
  // Notes still pending from the last song would otherwise sound among the new ones.
  StopPlaying();
  OwnSource().clip = clip = SoundManager::instance->GetAudioClipName(clipName);
  ScheduleSong(songId);
}

void MusicPlayer::StopPlaying() {
  OwnSource().Stop();
  CancelInvoke();
}

}  // namespace tollimo
