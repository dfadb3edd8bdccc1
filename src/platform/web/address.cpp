#include <emscripten.h>

#include <cstdlib>

#include "platform/web/browser.h"

namespace {

// URLSearchParams decodes the values as the browser itself does, "+" and "%XX" alike. The address is read once, for
// every parameter: each reading decodes the whole of it, and a link may hold megabytes. The page runs no code made
// from text (its policy refuses eval), and the name is given as a value, never written into code.
EM_JS(char*, ReadAddressParameter, (const char* name), {
  Module.addressParameters = Module.addressParameters || new URLSearchParams(location.search);
  return allocateUTF8(Module.addressParameters.get(UTF8ToString(name)) || "");
});

EM_JS(size_t, LengthOfAddressParameter, (const char* name), {
  Module.addressParameters = Module.addressParameters || new URLSearchParams(location.search);
  return (Module.addressParameters.get(UTF8ToString(name)) || "").length;
});

}  // namespace

namespace platform::web {

std::string AddressParameter(const std::string& name) {
  char* value = ReadAddressParameter(name.c_str());
  std::string text = value;
  free(value);
  return text;
}

std::size_t AddressParameterLength(const std::string& name) { return LengthOfAddressParameter(name.c_str()); }

}  // namespace platform::web
