#pragma once

#include <filesystem>

#include "engine/render/image.h"

namespace engine {

/// Draws every live Drawable of the scene in depth order, each through its own camera.
class Renderer {
 public:
  static void DrawFrame();
  /// How many batches the last frame sent to the display: the draw calls that a graphics card would see.
  static int Batches();
  /// How many times over the last frame filled the canvas: what a display without a graphics card pays for most.
  static float ScreensFilled();
  /// The scene as it is now, without the window's borders.
  static Image Screenshot();
  static bool SaveScreenshot(const std::filesystem::path& png);
};

}  // namespace engine
