#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/scene/frame_loop.h"
#include "platform/web/browser.h"

namespace {

EM_JS(void, StoreDataFolderNow, (), { Module.storeDataFolder(); });

// A page that is still shown a while after its beforeunload was not closed after all.
void ResumeIfShown(void*) {
  EmscriptenVisibilityChangeEvent status;
  if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && !status.hidden) {
    engine::FrameLoop::Resume();
  }
}

}  // namespace

namespace platform::web {

void FollowVisibility() {
  emscripten_set_visibilitychange_callback(nullptr, false,
                                           [](int, const EmscriptenVisibilityChangeEvent* event, void*) {
                                             event->hidden ? engine::FrameLoop::Pause() : engine::FrameLoop::Resume();
                                             return EM_FALSE;
                                           });
  // A page that is reloaded or closed is hidden only as it goes, and WebKit keeps nothing that it writes from then on
  // (pagehide, and the visibilitychange after it): it keeps what is written at beforeunload. So the game pauses there
  // too, which stores what a pause stores, and the storage gets it in the same turn. The later pause as it is hidden
  // is then nothing, and the engines that keep what it writes lose nothing either. A page that stays after all plays
  // on a moment later.
  emscripten_set_beforeunload_callback(nullptr, [](int, const void*, void*) -> const char* {
    if (engine::FrameLoop::IsPaused()) return nullptr;
    engine::FrameLoop::Pause();
    StoreDataFolderNow();
    emscripten_async_call(ResumeIfShown, nullptr, 1500);
    return nullptr;
  });
}

}  // namespace platform::web
