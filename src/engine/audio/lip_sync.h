#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioSource;

/// Turns what a source is playing into how far a mouth is open. Whoever draws the mouth reads Openness every frame.
class LipSync final : public Component {
 public:
  Handle<AudioSource> source;

  /// Follows the source until Stop. Does nothing while disabled.
  void Play() { _following = Enabled(); }
  void Stop();
  bool IsSpeaking() const;
  /// From 0, shut, to 1.
  float Openness() const { return _openness; }

 protected:
  void OnFrame() override;
  void OnHide() override { Stop(); }

 private:
  bool _following = false;
  float _openness = 0;
};

}  // namespace engine
