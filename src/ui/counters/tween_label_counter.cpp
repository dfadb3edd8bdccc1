/*
 * Counts a label from one whole number to another. The label's text holds the current value: Begin
 * takes its start from there, and Apply writes the steps through SetValue.
 */
#include "ui/counters/tween_label_counter.h"

#include <cmath>

#include "engine/render/label.h"
#include "framework/util/text.h"

namespace tollimo {

int TweenLabelCounter::Value() const { return Util::ParseInt(object().Get<engine::Label>()->Text()).value_or(0); }

void TweenLabelCounter::SetValue(int value) {
  object().Get<engine::Label>()->SetText(formatString.empty() ? std::to_string(value)
                                                              : Util::Format(formatString, value));
}

void TweenLabelCounter::Apply(float factor) {
  // A float cannot hold every balance, and the one that stays on screen must be exact.
  if (factor >= 1 || from == to) return SetValue(to);
  // Rounds down in both directions: at 0.55, 10 to 20 shows 15 (from 15.5) and 20 to 10 shows 14
  // (from 14.5).
  SetValue(static_cast<int>(std::floor(static_cast<float>(from) * (1 - factor) + static_cast<float>(to) * factor)));
}

TweenLabelCounter& TweenLabelCounter::Begin(engine::Object& go, float duration, int target) {
  auto& counter = Tweener::Begin<TweenLabelCounter>(go, duration);
  counter.from = counter.Value();
  counter.to = target;
  if (duration <= 0) {
    counter.SetValue(target);
    // The target is already written, so the tween has no steps left to make.
    counter.SetEnabled(false);
  }
  return counter;
}

}  // namespace tollimo
