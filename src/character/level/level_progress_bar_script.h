#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Slider;
class TweenSlider;
}  // namespace engine

namespace tollimo {

/// The share of the level that has been earned. At a level-up it fills, empties, and runs on into the new level.
class LevelProgressBarScript final : public engine::Component {
 public:
  /// Either may be absent.
  engine::Handle<engine::Label> MinLabel, MaxLabel;
  engine::Handle<engine::Slider> ProgressSlider;
  /// On the slider's object.
  engine::Handle<engine::TweenSlider> BarTween;
  /// Raised as soon as the fill of a level-up starts.
  engine::Event<> OnLevelledUpAnimationDone;

  void SetProgressBar(float value, int max, int min);
  void ShowMinMaxLabels(bool value);
  void AnimateProgressBar(float toValue, bool isLevelledUp);
  void OnTweenFinished();

 private:
  void OnStart() override;
  void ShowBounds();
  void FillTo(float value, float seconds);

  float newValue = 0;
  bool isLevelUp = false;
  int maxValue = 0, minValue = 0;
};

}  // namespace tollimo
