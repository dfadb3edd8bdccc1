#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/scene/frame_loop.h"
#include "platform/web/browser.h"

namespace {

// upright.js, which shows the page's picture that asks for the phone to be turned back, says when.
EM_JS(bool, IsHeldSideways, (), { return !!(window.tollimoSideways && window.tollimoSideways()); });

EM_JS(void, StoreDataFolderNow, (), { Module.storeDataFolder(); });

// Leaving: between a beforeunload and a moment after it, when a page that is still there was not closed after all.
bool hidden = false, sideways = false, leaving = false;

void Follow() {
  hidden || sideways || leaving ? engine::FrameLoop::Pause() : engine::FrameLoop::Resume();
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
  // A page that is reloaded or closed is hidden only as it goes, and WebKit keeps nothing that it writes from then on
  // (pagehide, and the visibilitychange after it): it keeps what is written at beforeunload. So the game pauses there
  // too, which stores what a pause stores, and the storage gets it in the same turn. The later pause as it is hidden
  // is then nothing, and the engines that keep what it writes lose nothing either.
  emscripten_set_beforeunload_callback(nullptr, [](int, const void*, void*) -> const char* {
    if (leaving) return nullptr;
    leaving = true;
    Follow();
    StoreDataFolderNow();
    emscripten_async_call(
        [](void*) {
          leaving = false;
          Follow();
        },
        nullptr, 1500);
    return nullptr;
  });
}

}  // namespace platform::web
