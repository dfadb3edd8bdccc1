/*
 * Turns a speed into a duration for a plain slider tween, and completes a tween that is hidden
 * midway.
 */
#include "ui/tween_sequences/tween_slider_colored.h"

#include <algorithm>

namespace tollimo {

engine::TweenSlider& TweenSliderColored::Begin(engine::Slider& slider, float seconds, float value) {
  return engine::BeginTween<engine::TweenSlider>(slider.object(), seconds, value);
}

engine::TweenSlider& TweenSliderColored::Begin(engine::Slider& slider, float value, float speed, float max_seconds) {
  if (speed < 0) return Begin(slider, 0, value);
  // A value of 0.5 at speed 0.1 takes 5 s; zero speed skips the division.
  const float seconds = speed > 0 ? slider.Value() / speed : max_seconds;
  return Begin(slider, std::max(0.1f, std::min(seconds, max_seconds)), value);
}

void TweenSliderColored::OnHide() {
  Sample(1);
  SetEnabled(false);
}

}  // namespace tollimo
