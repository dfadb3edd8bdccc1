#pragma once

#include <filesystem>

namespace tollimo {

/// The folder of the save file and the share picture.
class PathHolder {
 public:
  /// The external folder while the game may write to storage, else the private one.
  static std::filesystem::path SavePath();
  static std::filesystem::path androidLocalDirPath();
  /// The private folder on a device that has no external one.
  static std::filesystem::path androidExternalDirPath();
};

}  // namespace tollimo
