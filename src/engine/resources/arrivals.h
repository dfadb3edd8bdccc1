#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether the game's files are there to be read. On the desktop every one is, from the start. A page is given them
/// in packs while it plays, and its platform says which have arrived (Use): what opens a room asks for its files
/// first, and waits while they come.
class Arrivals {
 public:
  enum class State {
    kHere,
    /// On their way, and fetched before anything else now that they were asked for.
    kComing,
    /// Not to be had now: no network, and no copy kept. Asked again, they are fetched again.
    kUnreachable,
  };

  /// Of files by their path under the program's folder, such as "art/Bg_Kitchen.webp": kHere once every one can be
  /// read, with all that arrives together with it (the room's other pictures and its sounds).
  static State Of(const std::vector<std::string>& files);
  /// Whether they can all be read now. Those that cannot are asked for before the rest, as by Of, but what tells the
  /// player that they cannot come (kUnreachable) is left to Of: a picture drawn ahead of its room does not say it.
  static bool Here(const std::vector<std::string>& files);
  /// Whether they can all be read now, asking for none: what reads a file ahead of its need only looks, and leaves the
  /// files to come in the order that they are fetched in.
  static bool HereUnasked(const std::vector<std::string>& files);
  /// The names, without the ending, of files that a folder of the assets will hold once they have arrived, and does
  /// not yet (Resources::Names has both).
  static std::vector<std::string> Coming(std::string_view folder, std::string_view ending);

  /// Told of each file of the program's folder as it is read (ReadFile), which should be one that has arrived.
  static void Reading(const std::filesystem::path& path);

  struct Source {
    State (*of)(const std::vector<std::string>& files);
    std::vector<std::string> (*coming)(std::string_view folder, std::string_view ending);
    /// A file by its path under the program's folder, about to be read; on any thread. None need be told.
    void (*reading)(const std::string& file) = nullptr;
    /// As Here; none gives Of's answer.
    bool (*here)(const std::vector<std::string>& files) = nullptr;
    /// As HereUnasked; none gives Here's answer.
    bool (*here_unasked)(const std::vector<std::string>& files) = nullptr;
  };
  /// Where the files come from, for a platform whose files are not all there at the start.
  static void Use(Source source);
};

}  // namespace engine
