#pragma once

#include <string>

namespace engine {

/// What draws the game. Texts are empty and numbers 0 while nothing does, or where the driver does not say.
struct GraphicsInfo {
  std::string name;
  std::string vendor;
  std::string version;
  int shader_level = 0;
  int max_texture_size = 0;
  int memory_mb = 0;
};

/// The few things that the game needs of the desktop around its window.
class System {
 public:
  static GraphicsInfo Graphics();
  /// Hands the address to the desktop's browser or mail program. A game that runs off screen opens nothing.
  static bool OpenUrl(const std::string& url);
};

}  // namespace engine
