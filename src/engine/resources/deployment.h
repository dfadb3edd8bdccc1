#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The values that differ between installations: the flat object in assets/settings.json, with others laid over it.
/// Reading a key that is not there, or as the wrong type, throws.
class Deployment {
 public:
  static std::string Text(std::string_view key);
  static int Integer(std::string_view key);
  static bool Flag(std::string_view key);
  static std::vector<std::string> Texts(std::string_view key);

  /// Throws, and changes nothing, for text that is not a JSON object of known keys with values of their types.
  static void Overlay(std::string_view json);
  /// The same for those of these keys that the text has; the names of the others, which are left out, are returned.
  static std::vector<std::string> OverlayOnly(std::string_view json, std::span<const std::string_view> keys);
  static void OverlayFile(const std::filesystem::path& file);
};

}  // namespace engine
