#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace engine {

/// A value from 0 to 1, shown by how much of a sprite is there.
class Slider final : public Component {
 public:
  enum class Style {
    Stretch,  ///< A nine-sliced bar grows from its left end, and keeps its round ends.
    RevealRight,
    RevealUp,
  };

  Event<float> OnChange;
  /// If present, it follows the value as a whole percentage: "42%".
  Handle<Label> percent_label;

  /// The sprite's size now is that of the full bar.
  explicit Slider(Sprite& bar, Style style = Style::Stretch);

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
  Rect _full;
  float _value = 0;
};

}  // namespace engine
