#include <emscripten.h>

#include "engine/resources/resources.h"
#include "platform/web/browser.h"

namespace {

EM_JS(void, StoreDataFolder, (), { Module.storeDataFolder(); });

}  // namespace

namespace platform::web {

void KeepDataFolder() { engine::OnFileReplaced(StoreDataFolder); }

}  // namespace platform::web
