#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Shows, on its object's sprite, the pictures named by a prefix and a number ("dog1", "dog2", ...) in turn.
class FrameAnimation final : public Component {
 public:
  float frames_per_second;
  bool loop = true;

  explicit FrameAnimation(const std::string& prefix = {}, float rate = 8);

  /// Starts again with those pictures; with none, the sprite is left alone.
  void SetPrefix(const std::string& prefix);
  const std::string& Prefix() const { return _prefix; }
  int FrameCount() const { return static_cast<int>(_frames.size()); }

  void Play() { _playing = true; }
  void Pause() { _playing = false; }
  bool IsPlaying() const { return _playing; }
  /// Shows the first picture, and plays.
  void ResetToBeginning();

 protected:
  void OnFrame() override;

 private:
  void ShowFrame(int frame);

  std::string _prefix;
  std::vector<std::string> _frames;
  float _position = 0;
  bool _playing = true;
};

}  // namespace engine
