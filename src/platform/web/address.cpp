#include <emscripten.h>

#include "platform/web/browser.h"

namespace platform::web {

std::string AddressParameter(const std::string& name) {
  // URLSearchParams decodes the value as the browser itself does, "+" and "%XX" alike.
  return emscripten_run_script_string(("new URLSearchParams(location.search).get('" + name + "') ?? ''").c_str());
}

}  // namespace platform::web
