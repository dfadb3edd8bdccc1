#pragma once

#include "engine/scene/component.h"

namespace engine {
class Sprite;
class TweenSlider;
}  // namespace engine

namespace tollimo {

/// Shows the player's energy as a share of the maximum, and turns golden with the golden battery.
class EnergyBarScript final : public engine::Component {
 public:
  engine::Handle<engine::TweenSlider> energySlider;
  /// Shown at every change. It hides itself.
  engine::Handle<engine::Object> EnergyFXObject;
  engine::Handle<engine::Sprite> BarSprite, IconSprite;

  void ChangeToGoldenBar();
  void ShowFX();
  void SetSliderValue(float value);
  void AnimationDone();

 private:
  void OnStart() override;
};

}  // namespace tollimo
