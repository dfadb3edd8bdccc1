#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/scene/frame_loop.h"
#include "platform/web/browser.h"

namespace {

// upright.js, which shows the page's picture that asks for the phone to be turned back, says when.
EM_JS(bool, IsHeldSideways, (), { return !!(window.tollimoSideways && window.tollimoSideways()); });

bool hidden = false, sideways = false;

void Follow() {
  hidden || sideways ? engine::FrameLoop::Pause() : engine::FrameLoop::Resume();
  // What the page can see of it, as the browser's tests do.
  EM_ASM({ Module.gamePaused = !!$0; }, engine::FrameLoop::IsPaused());
}

void LookAtTheScreen() {
  sideways = IsHeldSideways();
  Follow();
}

}  // namespace

namespace platform::web {

void FollowVisibility() {
  emscripten_set_visibilitychange_callback(nullptr, false,
                                           [](int, const EmscriptenVisibilityChangeEvent* event, void*) {
                                             hidden = event->hidden;
                                             Follow();
                                             return EM_FALSE;
                                           });
  // A phone turned round changes the window's size; a browser may tell the one, the other, or both.
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false,
                                 [](int, const EmscriptenUiEvent*, void*) {
                                   LookAtTheScreen();
                                   return EM_FALSE;
                                 });
  emscripten_set_orientationchange_callback(nullptr, false, [](int, const EmscriptenOrientationChangeEvent*, void*) {
    LookAtTheScreen();
    return EM_FALSE;
  });
  // A game started on a phone that is held sideways waits for it from its first frame.
  engine::FrameLoop::Post(LookAtTheScreen);
}

}  // namespace platform::web
