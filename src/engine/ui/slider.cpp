#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Slider::Slider(Sprite& bar, Style style) : _bar(bar), _style(style) { ShowValue(); }

void Slider::SetValue(float value) {
  // Written so that a value that is not a number reads as empty.
  const float clamped = value > 0 ? std::min(value, 1.f) : 0;
  const bool changed = std::exchange(_value, clamped) != clamped;
  ShowValue();
  if (changed) OnChange(_value);
}

std::string Slider::PercentText() const { return std::to_string(std::lrint(_value * 100)) + "%"; }

void Slider::ShowValue() {
  if (percent_label) percent_label->SetText(PercentText());
  if (_bar) _bar->fill = _style == Style::RevealUp ? Vec2(1, _value) : Vec2(_value, 1);
}

}  // namespace engine
