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
  /// The sorted names, without the ending, of the files in a folder of the assets: Names("clips", ".json"). Also those
  /// that are still on their way (Arrivals).
  static std::vector<std::string> Names(std::string_view folder, std::string_view ending);

  /// $XDG_DATA_HOME/tollimo unless another was set. It is created if it can be.
  static const std::filesystem::path& DataFolder();
  static void SetDataFolder(const std::filesystem::path& folder);
};

/// Larger files are refused, so that no file can exhaust the memory.
constexpr std::size_t kLargestFile = std::size_t{1} << 30;

/// The whole of a regular file of at most so many bytes. None, with errno set, when it cannot be read; anything but a
/// regular file (a folder, a pipe, a device) is refused with EINVAL, and a larger file with EFBIG, without waiting. A
/// read that ends short of the size that the file reports fails with EIO.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t max_bytes = kLargestFile);
/// Writes a temporary file of its own that only its owner can read, waits until it is on the disk, renames it over
/// the old one and waits until the new name is on the disk too: a failure, a kill or a power cut leaves the old file
/// or the new one, whole. Creates missing folders. False, with errno set, for a failure, after which no temporary
/// file is left.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
/// Called after each file that ReplaceFile has written whole. A browser keeps files in memory, and stores them then.
void OnFileReplaced(void (*store)());

}  // namespace engine
