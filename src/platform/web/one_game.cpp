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
         .text = "Tollimo is already playing in another tab or window: please close this one and go back to "
                 "that one. He can play here too, but nothing from here is kept until the other one is closed, and "
                 "then his game goes on here.",
         .buttons = {"OK"},
         .icon = "Splash_Tollimo"});
  });
}

}  // namespace platform::web
