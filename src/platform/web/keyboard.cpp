#include <emscripten.h>

#include <string>

#include "engine/input/input.h"
#include "engine/ui/text_input.h"
#include "platform/web/browser.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void tollimo_web_typed(const char* utf8) { engine::Input::QueueText(utf8); }
EMSCRIPTEN_KEEPALIVE void tollimo_web_erased(int characters) {
  for (int i = 0; i < characters; ++i) engine::Input::QueueKey(engine::Key::Backspace);
}
EMSCRIPTEN_KEEPALIVE void tollimo_web_entered() { engine::Input::QueueKey(engine::Key::Enter); }
}

namespace {

// A phone shows its keyboard only for a field of the page's own. This one is out of sight, holds what the game's input
// holds, and hands each change on as the characters typed or erased; its keys reach the game only that way.
EM_JS(void, MakeHiddenField, (), {
  var field = document.createElement('input');
  field.type = 'text';
  field.autocomplete = 'off';
  field.setAttribute('autocapitalize', 'words');
  field.setAttribute('aria-hidden', 'true');
  field.style.cssText =
      'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px';
  document.body.appendChild(field);
  var shown = "";
  [ 'keydown', 'keypress', 'keyup' ].forEach(function(type) {
    field.addEventListener(
        type, function(event) {
          event.stopPropagation();
          if (type == 'keydown' && event.key == 'Enter') _tollimo_web_entered();
        });
  });
  field.addEventListener(
      'input', function() {
        var before = Array.from(shown), after = Array.from(field.value), same = 0;
        while (same < before.length && same < after.length && before[same] == after[same]) ++same;
        if (before.length > same) _tollimo_web_erased(before.length - same);
        var typed = after.slice(same).join("");
        if (typed) {
          var top = stackSave(), size = lengthBytesUTF8(typed) + 1, bytes = stackAlloc(size);
          stringToUTF8(typed, bytes, size);
          _tollimo_web_typed(bytes);
          stackRestore(top);
        }
        shown = field.value;
      });
  Module.showKeyboard = function(value) {
    if (value == null) return field.blur();
    field.value = shown = value;
    field.focus();
  };
});

EM_JS(void, ShowKeyboard, (const char* value), { Module.showKeyboard(value ? UTF8ToString(value) : null); });

}  // namespace

namespace platform::web {

void ShowKeyboardForTyping() {
  MakeHiddenField();
  engine::TextInput::OnTyping().Add(
      [](const std::optional<std::string>& value) { ShowKeyboard(value ? value->c_str() : nullptr); });
}

}  // namespace platform::web
