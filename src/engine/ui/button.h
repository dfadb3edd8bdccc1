#pragma once

#include <optional>
#include <string>

#include "engine/input/touch_listener.h"
#include "engine/render/sprite.h"

namespace engine {

class Label;

/// A touch listener that answers a press with a squash and a sound, and has a look for each state. Its object needs a
/// collider. Disabled, it still covers what lies behind it, but raises nothing.
///
///   CloseButton->OnClick.Add(this, &Bedroom::CloseButtonTapped);
class Button : public TouchListener {
 public:
  /// What is not set falls back on the normal look; what is not set there is left as it is on the sprite.
  struct Look {
    std::optional<Color> color;
    std::string picture;
  };
  Look normal, pressed, disabled;
  /// A finger cannot hover, so this one is only ever shown by copying it to `normal`.
  Look hover;

  /// What the looks are written to: the sprite on its own object, unless another is set.
  Handle<Sprite> sprite;
  /// A second picture on its face, and its text. Either may be absent.
  Handle<Sprite> icon;
  Handle<Label> label;

  /// The squash while it is held. It leaves the object's scale alone, so tweens are not disturbed.
  Vec2 pressed_scale{1.06f, 0.88f};
  /// Passed to OnSound at each press, unless empty.
  std::string sound;

  Button();

  /// Also shows the look of the new state.
  void SetEnabled(bool enabled);
  /// Writes the current state's look to the sprite at once, the colour's alpha included.
  void ApplyLook();
  void SetNormalPicture(std::string picture);
  void SetNormalColor(Color color);
  /// Gives every state this colour, at once.
  void SetAllColors(Color color);
  bool IsPressed() const { return _fingers > 0; }

  /// The game plays the sounds of all buttons from here.
  static Event<const std::string&>& OnSound();

 protected:
  void OnFrame() override;
  void OnHide() override;

 private:
  void Pressed(bool down);
  Look CurrentLook() const;
  void ApplyChangedLook();
  void Write(const Look& look);

  Look _applied;
  int _fingers = 0;
  float _squash = 0, _squash_speed = 0;
};

}  // namespace engine
