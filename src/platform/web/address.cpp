#include <emscripten.h>

#include <cstdlib>

#include "platform/web/browser.h"

namespace {

// URLSearchParams decodes the value as the browser itself does, "+" and "%XX" alike. The page runs no code made from
// text (its policy refuses eval), and the name is given as a value, never written into code.
EM_JS(char*, ReadAddressParameter, (const char* name),
      { return allocateUTF8(new URLSearchParams(location.search).get(UTF8ToString(name)) || ""); });

}  // namespace

namespace platform::web {

std::string AddressParameter(const std::string& name) {
  char* value = ReadAddressParameter(name.c_str());
  std::string text = value;
  free(value);
  return text;
}

}  // namespace platform::web
