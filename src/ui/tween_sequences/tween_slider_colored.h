#pragma once

#include "engine/tween/tweeners.h"
#include "engine/ui/slider.h"

namespace tollimo {

/// A tweener of the slider on its object that cannot be left half-way: hiding it takes the slider to `to`.
class TweenSliderColored final : public engine::ValueTweener<float> {
 public:
  using ValueTweener::ValueTweener;

  engine::Slider& slider() const { return *object().Get<engine::Slider>(); }
  float Value() const override { return slider().Value(); }
  void SetValue(float value) override { slider().SetValue(value); }

  // Both start the plain slider tweener, from the slider's value.
  static engine::TweenSlider& Begin(engine::Slider& slider, float seconds, float value);
  /// It takes the slider's value divided by the speed, within 0.1 s and the maximum. A negative speed jumps.
  static engine::TweenSlider& Begin(engine::Slider& slider, float value, float speed, float max_seconds);

 protected:
  void OnHide() override;
};

}  // namespace tollimo
