#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tollimo {

/// The game's secure storage. This platform has no key chain of its own, so the values are kept in the save.
class VeskKeyChain {
 public:
  static void SetStringInKeyChain(std::string_view key, std::string_view value);
  static std::optional<std::string> GetStringFromKeyChain(std::string_view key);
  static bool IsKeyChainAccessible() { return false; }
  static void SetIsKeyChainAccessible(bool accessible);
};

}  // namespace tollimo
