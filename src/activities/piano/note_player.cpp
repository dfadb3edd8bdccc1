/*
 * Turns a song into delayed calls, one for each note it knows, and turns a semitone into a
 * playback pitch. Each call ends in the subclass's PlayNote, which picks a source and hands it to
 * Strike.
 */
#include "activities/piano/note_player.h"

#include <cmath>
#include <map>

#include "content/song.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace tollimo {

void NotePlayer::ScheduleSong(const std::string& songId) {
  const auto song = SongManager::GetSong(songId);
  const std::vector<float> times = song ? song->NoteTimes() : std::vector<float>();
  if (times.empty()) return SongFinished();
  // The times are walked without a check, so there must be at least one for each note. The last of
  // them also times the song's end.
  for (auto time = times.begin(); const auto& note : song->SongNotes()) ScheduleNote(note->Key(), *time++);
  Invoke("SongFinished", times.back(), &NotePlayer::SongFinished);
}

void NotePlayer::ScheduleNote(const std::string& name, float delay) {
  using Self = NotePlayer;
  static const std::map<std::string, void (Self::*)()> kNotes = {
      {"X", &Self::X}, {"C", &Self::C},   {"CS", &Self::CS}, {"D", &Self::D},   {"DS", &Self::DS}, {"E", &Self::E},
      {"F", &Self::F}, {"FS", &Self::FS}, {"G", &Self::G},   {"GS", &Self::GS}, {"A", &Self::A},   {"AS", &Self::AS},
      {"B", &Self::B}, {"C2", &Self::C2}, {"D2", &Self::D2}, {"E2", &Self::E2}, {"F2", &Self::F2},
  };
  if (const auto note = kNotes.find(name); note != kNotes.end()) Invoke(name, delay, note->second);
}

void NotePlayer::Strike(engine::AudioSource& source, int semitone) const {
  const float semitoneRatio = std::pow(2.f, 1.f / 12);
  source.Stop();
  // With the default 28 and 21, semitone 12 gives an exponent of 12 and so a pitch of 2, an octave
  // up.
  source.pitch = std::pow(semitoneRatio, static_cast<float>(semitone + startKey + OctaveOffset - 49));
  source.Play();
}

engine::AudioSource& NotePlayer::OwnSource() const { return *object().Get<engine::AudioSource>(); }

}  // namespace tollimo
