#include <emscripten.h>

#include <string>
#include <utility>

#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "platform/dialog_host.h"
#include "platform/web/browser.h"

namespace {

EM_JS(void, StoreDataFolder, (), { Module.storeDataFolder(); });
EM_JS(bool, IsDataFolderKept, (), { return Module.isDataFolderKept(); });
EM_JS(bool, TakeStoreFailure, (), { return Module.takeStoreFailure(); });

void TellTheParent(const char* text) {
  // In the page's console too, where whoever looks into a lost save looks first.
  engine::Log::Warning(std::string("For parents: ") + text);
  engine::FrameLoop::Post([text] {
    platform::DialogHost::Current().Show(
        {.title = "For parents", .text = text, .buttons = {"OK"}, .icon = "Splash_Tollimo"});
  });
}

}  // namespace

namespace platform::web {

void KeepDataFolder() {
  engine::OnFileReplaced(StoreDataFolder);
  // A browser that keeps nothing for a page (some private windows) still plays, and says so to the grown-up.
  if (!IsDataFolderKept()) {
    TellTheParent(
        "This browser keeps nothing for this page: Tollimo can play, but nothing he does is kept. To keep his game, "
        "open this page in an ordinary window, not a private one, and in the browser's settings let this site keep "
        "its data.");
    return;
  }
  // One that read the save but then refuses to store it (its storage is full) keeps the save as it last stored it.
  // The grown-up is told once: every later store fails the same way.
  engine::FrameLoop::Each(engine::Phase::Input, [told = false]() mutable {
    if (!TakeStoreFailure() || std::exchange(told, true)) return;
    TellTheParent(
        "This browser will not store any more for this page, perhaps as its storage is full. Tollimo can play, "
        "but what he does now will not be kept; what was kept before is kept. Freeing space on this device, or "
        "in the browser's settings, lets it keep again.");
  });
}

}  // namespace platform::web
