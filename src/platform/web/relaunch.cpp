#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/web/browser.h"

namespace {

EM_JS(void, StoreAndReload, (const char* arguments), {
  // The program's main() returns as the page is stored, and a page that is loading again has not ended.
  if (window.tollimoPage) window.tollimoPage.state = 'loading again';
  var address = new URL(location.href);
  address.searchParams.set('args', UTF8ToString(arguments));
  Module.storeDataFolder(function() { location.replace(address.href); });
});

}  // namespace

namespace platform::web {

void Relaunch(const std::vector<std::string>& arguments) {
  StoreAndReload(nlohmann::json(arguments).dump().c_str());
  // Nothing more runs here: the page goes on only to store the data folder, and is then loaded again.
  emscripten_exit_with_live_runtime();
}

}  // namespace platform::web
