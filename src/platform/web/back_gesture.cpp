#include <emscripten.h>

#include "engine/input/input.h"
#include "platform/web/browser.h"

extern "C" EMSCRIPTEN_KEEPALIVE void tollimo_web_back() { engine::Input::QueueKey(engine::Key::Back); }

namespace {

// An entry of the game's own lies on top of the page's in the history: the back gesture takes it, and it is put back
// at once. A browser's back skips an entry that a page added before it was first touched, so it is added then: a touch
// counts from when the finger lifts.
EM_JS(void, ListenForBack, (), {
  var push = function() {
    if (!(history.state && history.state.tollimo)) history.pushState({tollimo : true}, "");
  };
  Module.onBack = function() {
    push();
    _tollimo_web_back();
  };
  [ 'pointerup', 'keydown' ].forEach(function(type) { addEventListener(type, push, {capture : true}); });
  addEventListener('popstate', Module.onBack);
});

EM_JS(void, GoBackPastTheGame, (), {
  removeEventListener('popstate', Module.onBack);
  Module.leavePage(history.state && history.state.tollimo ? 1 : 0);
});

}  // namespace

namespace platform::web {

void TakeBackGesture() { ListenForBack(); }
void LeavePage() { GoBackPastTheGame(); }

}  // namespace platform::web
