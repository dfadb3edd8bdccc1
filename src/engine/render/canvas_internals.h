#pragma once

#include <array>

#include "engine/math.h"

/// What the files of engine::Canvas share, and nothing else includes.
namespace engine::canvas_internals {

// Filtering may reach past a quad's edge, and a clip is rounded to the window's pixels.
constexpr float kMarginPixels = 2;
// A solid patch is opaque for a few of its picture's pixels beyond its sides, as far as filtering reaches from inside
// it in a level halved at most so often, or in a copy of the window's pixels made from one.
constexpr int kMostHalvedHiding = 1;

inline Rect Bounds(const std::array<Vec2, 4>& points) {
  Rect bounds{points[0], points[0]};
  for (Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

inline std::array<Vec2, 4> Corners(const Rect& area) {
  return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

}  // namespace engine::canvas_internals
