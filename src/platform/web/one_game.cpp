#include <emscripten.h>

#include "engine/scene/frame_loop.h"
#include "platform/dialog_host.h"
#include "platform/web/browser.h"

namespace {

EM_JS(bool, IsTheOnlyGame, (), { return Module.isTheOnlyGame(); });
EM_JS(void, ShowNothingIsKept, (), { Module.showNothingIsKept(); });

}  // namespace

namespace platform::web {

void KeepToOneGame() {
  if (IsTheOnlyGame()) return;
  engine::FrameLoop::Post([] {
    DialogHost::Current().Show(
        {.title = "For parents",
         .text = "Tollimo is playing in another tab or window. Please go back to that one: nothing from here is kept "
                 "until it is closed.",
         .buttons = {"OK"},
         // Read once; what stays on this page's screen says it as long as it is true.
         .on_answer = [](int) { ShowNothingIsKept(); },
         .icon = "Splash_Tollimo"});
  });
}

}  // namespace platform::web
