/*
 * Flips a value on a button's click and shows it by marks and pictures. Clicks and code both go
 * through SetValue, which updates the looks before it tells the handlers.
 */
#include "engine/ui/toggle.h"

#include "engine/resources/log.h"

namespace engine {

Toggle::Toggle(Button& button, bool value) : _button(button), _value(value) {
  button.OnClick.Add(this, [this] {
    if (Enabled()) SetValue(!_value);
  });
}

void Toggle::SetValue(bool value) {
  if (value == _value) return;
  _value = value;
  ShowMarks();
  Announce();
}

void Toggle::ShowMarks() {
  if (on_mark) on_mark->SetActive(_value);
  if (off_mark) off_mark->SetActive(!_value);
  if (const std::string& picture = _value ? on_picture : off_picture; !picture.empty())
    _button->SetNormalPicture(picture);
}

void Toggle::Announce() {
  // Toggles that mirror each other set each other from their handlers.
  static bool announcing = false;
  // If A's handler sets B, B's value and marks change but its OnChange stays silent, which ends
  // the circle.
  if (announcing) return;
  announcing = true;
  Guard(object().Path(), [this] { OnChange(_value); });
  announcing = false;
}

}  // namespace engine
