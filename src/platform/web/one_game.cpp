#include <emscripten.h>

#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "platform/dialog_host.h"
#include "platform/web/browser.h"

namespace {

EM_JS(bool, IsTheOnlyGame, (), { return Module.isTheOnlyGame(); });
EM_JS(void, ShowNothingIsKept, (const char* font), { Module.showNothingIsKept(UTF8ToString(font)); });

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
         // Read once; what stays on this page's screen says it as long as it is true, in the game's own letters.
         .on_answer =
             [](int) {
               ShowNothingIsKept((engine::Resources::ProgramFolder() / "fonts" / "Quicksand-Bold.ttf").c_str());
             },
         .icon = "Splash_Tollimo"});
  });
}

}  // namespace platform::web
