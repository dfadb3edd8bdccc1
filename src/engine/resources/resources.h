#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the game's files are: the read-only assets beside the program, and the player's data folder.
class Resources {
 public:
  /// The folder of the running program, which holds assets/, art/ and fonts/.
  static const std::filesystem::path& ProgramFolder();
  static std::filesystem::path AssetPath(std::string_view relative);
  /// A built-in text by its name without the ending: "jsons/Items" is assets/jsons/Items.json (or .txt or .html).
  static std::optional<std::string> Text(std::string_view name);
  /// The sorted names, without the ending, of the files in a folder of the assets: Names("clips", ".json").
  static std::vector<std::string> Names(std::string_view folder, std::string_view ending);

  /// $XDG_DATA_HOME/tollimo unless another was set. It is created if it can be.
  static const std::filesystem::path& DataFolder();
  static void SetDataFolder(const std::filesystem::path& folder);
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Writes a temporary file that only its owner can read and renames it, so that a failure leaves the old file whole.
/// Creates missing folders.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
/// Called after each file that ReplaceFile has written whole. A browser keeps files in memory, and stores them then.
void OnFileReplaced(void (*store)());

}  // namespace engine
