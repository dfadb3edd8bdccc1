#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A value that each click of a button flips.
class Toggle final : public Component {
 public:
  /// Raised on a change, unless the handlers of any toggle are running; and once at its start, which comes after that
  /// of the other components.
  Event<bool> OnChange;
  /// Shown only while the value is true, and only while it is false. Either may be absent.
  Handle<Object> on_mark, off_mark;
  /// The button's normal picture for each value, unless empty.
  std::string on_picture, off_picture;

  explicit Toggle(Button& button, bool value = false);

  bool Value() const { return _value; }
  void SetValue(bool value);
  /// Disable this to make the toggle deaf to taps.
  Button& button() const { return *_button; }

 protected:
  void OnShow() override { ShowMarks(); }
  void OnStart() override { Announce(); }
  int StartOrder() const override { return 1'000'000; }

 private:
  void ShowMarks();
  void Announce();

  Handle<Button> _button;
  bool _value;
};

}  // namespace engine
