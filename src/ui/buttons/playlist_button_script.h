#pragma once

#include "engine/scene/object.h"

namespace tollimo {

/// Shows on the playlist button whether a tap will play or stop.
class PlaylistButtonScript final : public engine::Component {
 public:
  engine::Handle<engine::Object> PlaySprite, StopSprite;

  void OnToggleButton();

 private:
  void OnCreate() override;
  void OnShow() override { ShowPlaying(false); }
  void ShowPlaying(bool playing);
};

}  // namespace tollimo
