#pragma once

#include <algorithm>

namespace engine {

/// How sharply pictures are drawn. At a lower level smaller textures are kept, which spares memory.
class Quality {
 public:
  static constexpr int kLevels = 4;

  static int Level() { return _level; }
  static void SetLevel(int level) { _level = std::clamp(level, 0, kLevels - 1); }
  /// Texture pixels wanted for each pixel of the window.
  static float Sharpness() { return kSharpness[_level]; }

 private:
  static constexpr float kSharpness[kLevels] = {0.4f, 0.6f, 1, 1.25f};
  static inline int _level = 2;
};

}  // namespace engine
