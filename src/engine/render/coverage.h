#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/image.h"

namespace engine {

/// The sides of an upright rectangle, as bits.
enum Side : std::uint8_t { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };

/// A rectangle of a picture, from 0 to 1 with y up.
struct Patch {
  Rect part;
  /// Every pixel of it is opaque.
  bool solid;
  /// For a solid one, the sides along which other solid ones go on, all the way: there, filtering finds only opaque
  /// pixels beyond it, however much the picture is halved.
  std::uint8_t joined = 0;
};

/// A few rectangles that cover all that can be seen of a picture without overlapping, the solid ones first. With no
/// graphics card every pixel drawn counts: these leave out what is clear, and what lies under a solid one is skipped.
std::vector<Patch> Coverage(const Image& image);
/// The same of a rectangle of an image's pixels, from its top left, which lies wholly inside it.
std::vector<Patch> Coverage(const Image& page, int left, int top, int width, int height);
/// The same of a picture's alphas alone, a byte to a pixel, in rows from the top.
std::vector<Patch> Coverage(const std::uint8_t* alphas, int width, int height);

}  // namespace engine
