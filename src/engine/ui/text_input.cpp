/*
 * Lets one text input at a time hold the focus and edits its text from the keys typed in each
 * frame. OnFrame first settles the focus by the pointer, then hands the typed bytes to Type, which
 * stores its result through SetValue. ShowValue brings the label, caret and highlight in line with
 * that state, and runs every frame because the caret blinks.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

const Color kHighlight{0.2f, 0.6f, 1, 0.25f};

Handle<TextInput> focused;

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Removes whole UTF-8 characters: for "é", bytes C3 A9, the loop takes A9 and the last line C3.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

int CountCharacters(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), StartsCharacter));
}

void TextInput::SetValue(std::string value) {
  if (max_characters > 0) {
    for (int extra = CountCharacters(value) - max_characters; extra > 0; --extra) DropLastCharacter(value);
  }
  const bool changed = value != _value;
  _value = std::move(value);
  if (changed) _selected = false;
  ShowValue();
  if (changed) OnChange(_value);
}

bool TextInput::HasFocus() const { return focused.Get() == this; }

Event<const std::optional<std::string>&>& TextInput::OnTyping() {
  // Never destroyed, so it can still be used while other static objects are torn down at exit.
  static auto* const event = new Event<const std::optional<std::string>&>;
  return *event;
}

void TextInput::SetFocus(bool focus) {
  if (focus == HasFocus()) return;
  // The former holder lets go first, so OnTyping reports nothing for it before it reports the new
  // value.
  if (focus && focused) focused->SetFocus(false);
  focused = focus ? this : nullptr;
  _selected = false;
  ShowValue();
  OnTyping()(focus ? std::optional(_value) : std::nullopt);
  OnFocusChange(focus);
}

void TextInput::SelectAll() {
  SetFocus(true);
  _selected = !_value.empty();
  ShowValue();
}

void TextInput::Submit() {
  SetFocus(false);
  // A copy, because a handler may change the value while it still reads its argument.
  OnSubmit(std::string(_value));
}

void TextInput::OnFrame() {
  if (Input::PointerDown()) {
    const auto pressed = Input::LastPressed();
    if (pressed && pressed->IsWithin(object())) {
      SetFocus(true);
    } else if (_had_focus) {
      SetFocus(false);
    }
  }
  if (HasFocus()) Type(Input::TypedText());
  _had_focus = HasFocus();
  ShowValue();
}

void TextInput::Type(std::string_view typed) {
  const auto enter = typed.find('\n');
  std::string text = _value;
  for (const char byte : typed.substr(0, enter)) {
    // The first byte typed over a selection clears the text; if it is a backspace, nothing is left
    // for it to remove.
    if (std::exchange(_selected, false)) text.clear();
    if (byte == '\b') {
      // Applies the limit before the backspace. With a limit of 3 and "abc", typing "d" and a
      // backspace in one frame cuts "abcd" to "abc" and leaves "ab".
      SetValue(text);
      text = _value;
      DropLastCharacter(text);
    } else if (static_cast<unsigned char>(byte) >= ' ') {
      text += byte;
    }
  }
  SetValue(text);
  if (enter != std::string_view::npos) Submit();
}

void TextInput::ShowValue() {
  if (!_label) return;
  const bool hinting = _value.empty() && !HasFocus();
  _label->SetText(hinting ? placeholder : _value);
  _label->object().alpha = hinting ? 0.4f : 1;

  if (!_caret && HasFocus()) {
    _caret = _label->object().AddChild("Caret").Add<Fill>(Vec2(3, _label->font_size * 1.1f), _label->GetColor());
    _highlight = _label->object().AddChild("Highlight").Add<Fill>(Vec2(), kHighlight);
  }
  if (!_caret || !_highlight) return;
  _highlight->object().alpha = _selected ? kHighlight.a : 0;
  if (_selected) {
    _highlight->size = {_label->TextSize().x + 8, _caret->size.y};
    _highlight->object().MoveTo({(0.5f - _label->pivot.x) * _label->TextSize().x, 0});
  }
  _caret->object().alpha = HasFocus() && std::fmod(Clock::RealTime(), 1.0) < 0.6 ? 1 : 0;
  // The pivot says which part of the text lies at the label's origin. For text 100 wide the caret
  // stands at 104 with pivot 0, at 54 with 0.5 and at 4 with 1.
  if (HasFocus()) _caret->object().MoveTo({(1 - _label->pivot.x) * _label->TextSize().x + 4, 0});
}

}  // namespace engine
