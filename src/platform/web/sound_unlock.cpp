#include <emscripten.h>

#include "platform/web/browser.h"

namespace {

// SDL makes its AudioContext when the sound device opens, before any touch, and the browser holds it suspended.
EM_JS(void, ResumeSoundOnTouches, (), {
  var resume = function() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state == 'suspended') context.resume();
  };
  [ 'touchend', 'pointerup', 'keydown' ].forEach(function(type) { addEventListener(type, resume, {capture : true}); });
});

}  // namespace

namespace platform::web {

void UnlockSoundOnFirstTouch() { ResumeSoundOnTouches(); }

}  // namespace platform::web
