#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip, and any number of overlapping one-shots. It keeps time by the engine's clock, with or without a
/// sound card. Its fields may be changed while it plays, except that a new clip waits for the next Play. Hiding or
/// destroying it stops it.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  /// Clearing it lets the pass finish. One-shots never loop.
  bool loop = false;
  bool mute = false;
  float volume = 1;
  /// The playback rate.
  float pitch = 1;

  /// From the beginning. One-shots go on.
  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1);
  /// Ends the one-shots too.
  void Stop();
  /// The clip or a one-shot.
  bool IsPlaying() const;
  /// How loud the loudest thing it plays is at this moment, from 0 to 1, muted or not. Speech peaks near 1.
  float Level() const;
  /// Whether anything that the game plays comes out of the speakers at this moment.
  static bool IsAnyAudible();

 protected:
  void OnHide() override { Stop(); }

 private:
  struct Playback;

  void Start(std::shared_ptr<AudioClip> sound, float volume_scale, bool is_one_shot);
  void Control(Playback& playback) const;
  /// Moves every playback on to the present, and forgets those that are over.
  void Advance();
  static std::vector<AudioSource*>& Sounding();

  std::vector<std::unique_ptr<Playback>> _playbacks;
};

}  // namespace engine
