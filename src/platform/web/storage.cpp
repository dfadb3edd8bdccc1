#include <emscripten.h>

#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "platform/dialog_host.h"
#include "platform/web/browser.h"

namespace {

EM_JS(void, StoreDataFolder, (), { Module.storeDataFolder(); });
EM_JS(bool, IsDataFolderKept, (), { return Module.isDataFolderKept(); });

}  // namespace

namespace platform::web {

void KeepDataFolder() {
  engine::OnFileReplaced(StoreDataFolder);
  // A browser that keeps nothing for a page (some private windows) still plays, and says so to the grown-up.
  if (IsDataFolderKept()) return;
  engine::FrameLoop::Post([] {
    DialogHost::Current().Show(
        {.title = "Nothing is saved",
         .text = "This browser keeps nothing for this page, so the game starts afresh each time.",
         .buttons = {"OK"}});
  });
}

}  // namespace platform::web
