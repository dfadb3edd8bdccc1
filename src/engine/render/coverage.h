#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/render/image.h"

namespace engine {

/// A rectangle of a picture, from 0 to 1 with y up.
struct Patch {
  Rect part;
  /// Every pixel of it is opaque.
  bool solid;
};

/// A few rectangles that cover all that can be seen of a picture without overlapping, the solid ones first. With no
/// graphics card every pixel drawn counts: these leave out what is clear, and what lies under a solid one is skipped.
std::vector<Patch> Coverage(const Image& image);

}  // namespace engine
