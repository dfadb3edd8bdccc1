#pragma once

#include <string>

#include "engine/tween/tweener.h"

namespace engine {
class Label;
}

namespace tollimo {

/// Counts the number in the label on its object from one value to another.
class TweenLabelCounter final : public engine::Tweener {
 public:
  int from = 0, to = 0;
  /// Unless it is empty, the number is put into it as {0}.
  std::string formatString;

  /// The number that the label shows, or 0 for any other text.
  int Value() const;
  void SetValue(int value);
  /// Counts from the number shown now. With no duration it jumps.
  static TweenLabelCounter& Begin(engine::Object& go, float duration, int target);

 private:
  void Apply(float factor) override;
};

}  // namespace tollimo
