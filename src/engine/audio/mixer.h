#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/clip_reader.h"

namespace engine {

/// One clip on its way to the sound card. The game's thread sets the controls, and the mixer's thread reads them.
class Track {
 public:
  explicit Track(std::shared_ptr<const AudioClip> clip) : _reader(std::move(clip)) {}

  std::atomic<float> volume = 1, pitch = 1;
  std::atomic<bool> loop = false;

  /// Fades out after so many more seconds, if it lasts that long.
  void EndWithin(float seconds);

 private:
  friend class Mixer;

  /// Returns whether there is more to come.
  bool AddTo(std::span<float> out);
  float NextSample();

  std::atomic<long> _samples_left = -1;
  ClipReader _reader;
  long _next = 0;
  float _before = 0, _after = 0, _between = 2, _gain = -1;
};

/// Adds tracks together into one mono stream. It only makes the noise: what is playing, and for how long, is
/// AudioSource's to say, so that the game never depends on a sound card's timing.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;

  /// The mixer that sources play on; none while there is no sound card.
  static Mixer* Current();
  /// It is the current one for as long as it lives.
  Mixer();
  ~Mixer();

  void Add(std::shared_ptr<Track> track);
  /// Silent, with every track keeping its place.
  void SetPaused(bool paused) { _paused = paused; }
  /// Called on the sound card's thread.
  void Render(std::span<float> out);

 private:
  std::atomic<bool> _paused = false;
  // The lock guards only the hand-over, so that the game never waits for a song to be decoded.
  std::mutex _lock;
  std::vector<std::shared_ptr<Track>> _arriving, _tracks;
};

}  // namespace engine
