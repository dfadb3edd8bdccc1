/*
 * Gives every tracked object the shared flag through which handles learn of its end, and turns the
 * use of an empty one into a logic_error.
 */
#include "engine/scene/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

Tracked::Tracked() : _alive(std::make_shared<bool>(true)) {}

void ThrowEmptyHandle(const std::type_info& pointer_type) {
  // The demangler allocates with malloc, so free must release the name.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(pointer_type.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("use of an empty handle: ") + (name ? name.get() : pointer_type.name()));
}

}  // namespace engine
