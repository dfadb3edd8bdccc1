#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace engine {

/// A value from 0 to 1, shown by how much of a sprite is there.
class Slider final : public Component {
 public:
  /// A nine-sliced sprite keeps its ends as it grows; any other is uncovered.
  enum class Style { RevealRight, RevealUp };

  Event<float> OnChange;
  /// If present, it follows the value as a whole percentage: "42%".
  Handle<Label> percent_label;

  explicit Slider(Sprite& bar, Style style = Style::RevealRight);

  float Value() const { return _value; }
  /// Clamps.
  void SetValue(float value);
  std::string PercentText() const;
  Sprite& bar() const { return *_bar; }

 protected:
  void OnShow() override { ShowValue(); }

 private:
  void ShowValue();

  Handle<Sprite> _bar;
  Style _style;
  float _value = 0;
};

}  // namespace engine
