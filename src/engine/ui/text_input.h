#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/label.h"

namespace engine {

/// The number of characters in UTF-8 text.
int CountCharacters(std::string_view utf8);

/// One line that can be typed into. A touch on its object gives it the focus; Enter, a touch elsewhere or hiding it
/// takes the focus away.
class TextInput final : public Component {
 public:
  Event<const std::string&> OnChange;
  /// Enter was pressed.
  Event<const std::string&> OnSubmit;
  Event<bool> OnFocusChange;
  /// Shown faintly while it is empty and has no focus.
  std::string placeholder;
  /// 0 sets no limit.
  int max_characters = 0;

  explicit TextInput(Label& label) : _label(label) {}

  /// Raised with the value when an input takes the focus, and with nothing when it lets it go: a device without keys
  /// shows its keyboard for that time.
  static Event<const std::optional<std::string>&>& OnTyping();

  const std::string& Value() const { return _value; }
  /// Cuts it to the limit.
  void SetValue(std::string value);
  bool HasFocus() const;
  void SetFocus(bool focus);
  /// Takes the focus and highlights the text, so that the next thing typed replaces it.
  void SelectAll();
  void Submit();
  Label& label() const { return *_label; }

 protected:
  void OnShow() override { ShowValue(); }
  void OnFrame() override;
  void OnHide() override { SetFocus(false); }

 private:
  void Type(std::string_view typed);
  void ShowValue();

  Handle<Label> _label;
  Handle<Widget> _caret, _highlight;
  std::string _value;
  bool _selected = false;
  /// At the last frame step, so that the touch whose handler gave it the focus does not take it away.
  bool _had_focus = false;
};

}  // namespace engine
