#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace tollimo {

/// The base of what plays tunes on one sampled note: it knows the notes' names and pitches, and lays a song out as
/// delayed calls. Semitones count up from the C that the sample is tuned to.
class NotePlayer : public engine::Component {
 public:
  /// The semitone of each key, from the left.
  static constexpr std::array whiteKeyIndex{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};
  static constexpr std::array blackKeyIndex{1, 3, 6, 8, 10, 13, 15, 18};

  /// While these two add up to 49, semitone 0 plays the sample as it was recorded.
  int startKey = 28, OctaveOffset = 21;
  engine::Event<> OnSongFinished;

  // The notes that a song can name. X is a rest.
  void X() {}
  void C() { PlayNote(0); }
  void CS() { PlayNote(1); }
  void D() { PlayNote(2); }
  void DS() { PlayNote(3); }
  void E() { PlayNote(4); }
  void F() { PlayNote(5); }
  void FS() { PlayNote(6); }
  void G() { PlayNote(7); }
  void GS() { PlayNote(8); }
  void A() { PlayNote(9); }
  void AS() { PlayNote(10); }
  void B() { PlayNote(11); }
  void C2() { PlayNote(12); }
  void D2() { PlayNote(14); }
  void E2() { PlayNote(16); }
  void F2() { PlayNote(kHighestNote); }

 protected:
  static constexpr int kHighestNote = 17;

  virtual void PlayNote(int semitone) = 0;
  virtual void SongFinished() = 0;

  /// The song ends with its last note; one that is unknown or has no notes ends inside this call.
  void ScheduleSong(const std::string& songId);
  /// An unknown name is passed over.
  void ScheduleNote(const std::string& name, float delay);
  /// Cuts off what the source was playing.
  void Strike(engine::AudioSource& source, int semitone) const;
  /// The one on its own object.
  engine::AudioSource& OwnSource() const;
};

}  // namespace tollimo
