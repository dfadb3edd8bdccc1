#include "engine/tween/tweeners.h"

#include <cmath>

#include "engine/ui/slider.h"

namespace engine {

Color TweenColor::Value() const { return object().Get<Widget>()->GetColor(); }
void TweenColor::SetValue(Color value) { object().Get<Widget>()->SetColor(value); }

float TweenSlider::Value() const { return object().Get<Slider>()->Value(); }

void TweenSlider::SetValue(float value) {
  // Shares that add up to a whole may fall a rounding error short of it, and a full bar must read as full.
  object().Get<Slider>()->SetValue(std::abs(value - 1) < 1e-6f ? 1 : value);
}

}  // namespace engine
