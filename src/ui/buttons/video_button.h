#pragma once

#include "engine/scene/object.h"

namespace engine {
class Sprite;
class TweenColor;
}  // namespace engine

namespace tollimo {

/// A button that looks like a television: each time it is shown it lights up, and then shows its play icon.
class VideoButton final : public engine::Component {
 public:
  engine::Handle<engine::Sprite> TVSprite;
  /// On the television's own object.
  engine::Handle<engine::TweenColor> tvTween;
  engine::Handle<engine::Object> Icon;

  void ShowTVStart();
  void TVTweenDone();

 private:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace tollimo
