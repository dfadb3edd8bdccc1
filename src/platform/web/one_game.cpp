#include <emscripten.h>

#include "engine/scene/frame_loop.h"
#include "platform/dialog_host.h"
#include "platform/web/browser.h"

namespace {

EM_JS(bool, IsTheOnlyGame, (), { return Module.isTheOnlyGame(); });

}  // namespace

namespace platform::web {

void KeepToOneGame() {
  if (IsTheOnlyGame()) return;
  engine::FrameLoop::Post([] {
    DialogHost::Current().Show(
        {.title = "For parents",
         .text = "Tollimo is already open in another tab or window. Please play there: he can play here too, but "
                 "nothing from here is kept.",
         .buttons = {"OK"},
         .icon = "Splash_Tollimo"});
  });
}

}  // namespace platform::web
