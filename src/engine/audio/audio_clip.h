#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound of the assets, or a recording. It is mono and never changes, so any thread may read it. An effect is
/// decoded when it is loaded; a song stays compressed and is decoded as it plays, so starting one costs no frame.
class AudioClip {
 public:
  /// Load("Laugh") is assets/sounds/Laugh.ogg; null when there is none. A clip in use is shared, not loaded again.
  /// Any thread may call it.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  /// Null when the bytes are not Ogg Vorbis.
  static std::shared_ptr<AudioClip> FromOgg(std::string name, std::string bytes);
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int sample_rate);

  /// A decoded sample of 1 is held as this.
  static constexpr float kFullScale = 32767;

  const std::string& Name() const { return _name; }
  /// In seconds, at a pitch of 1.
  float Length() const { return static_cast<float>(_sample_count) / static_cast<float>(_sample_rate); }
  long SampleCount() const { return _sample_count; }
  int SampleRate() const { return _sample_rate; }

 private:
  friend class ClipReader;

  std::string _name;
  long _sample_count = 0;
  int _sample_rate = 1;
  // One of the two is empty. Decoded samples are held at 16 bits, half of a float's room and as fine as any sound
  // card plays them: an effect's noise floor stays 96 dB under its loudest.
  std::vector<int16_t> _samples;
  std::string _ogg;
};

}  // namespace engine
