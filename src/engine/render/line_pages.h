#pragma once

#include <string>

#include "engine/math.h"
#include "engine/render/font.h"

namespace engine {

class Canvas;
class DeviceTexture;

/// The lines of text that labels show, each rasterised once and kept with the others on a few shared pages, so that
/// the labels of a screen are drawn in a batch. A line that has not been drawn lately gives its place to a new one.
class LinePages {
 public:
  struct Line {
    DeviceTexture* texture = nullptr;
    /// Where it lies in the texture, from 0 to 1 from the top left.
    Rect window;
    Vec2 pixels{0};
  };

  /// What is drawn from the pages must be drawn before a page is cleared, so the canvas is flushed first.
  static Line Find(Font font, const std::string& text, int pixel_size, int outline, Canvas& canvas);
  /// Lets go of the lines of their own that have not been drawn lately. Call it once a frame is drawn.
  static void ReleaseUnused();
  /// How many lines have been rasterised since the program started.
  static long LinesRasterised();
  /// How many lines are held each in a texture of its own: those too large for a page, and those that came while every
  /// page held a line drawn in the same frame.
  static int LinesOfTheirOwn();
};

}  // namespace engine
