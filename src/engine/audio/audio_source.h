#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {

/// A sound of the assets, or a recording.
class AudioClip {
 public:
  /// Load("Laugh") is assets/sounds/Laugh.ogg; null when there is none.
  static std::shared_ptr<AudioClip> Load(const std::string& name);

  const std::string& Name() const;
  float Length() const;
};

/// Plays one clip, and any number of overlapping one-shots. It keeps time by the engine's clock, with or without a
/// sound card.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  /// The playback rate.
  float pitch = 1;

  /// From the beginning.
  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1);
  /// Ends the one-shots too.
  void Stop();
  bool IsPlaying() const;
  /// How loud the clip is at this moment, from 0 to 1, muted or not.
  float Level() const;
};

}  // namespace engine
