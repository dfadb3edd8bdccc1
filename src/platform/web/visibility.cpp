#include <emscripten/html5.h>

#include "engine/scene/frame_loop.h"
#include "platform/web/browser.h"

namespace platform::web {

void FollowVisibility() {
  emscripten_set_visibilitychange_callback(nullptr, false,
                                           [](int, const EmscriptenVisibilityChangeEvent* event, void*) {
                                             event->hidden ? engine::FrameLoop::Pause() : engine::FrameLoop::Resume();
                                             return EM_FALSE;
                                           });
}

}  // namespace platform::web
