/*
 * Small value types for points, colours, rectangles and rays, shared by drawing and input.
 */
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Matrix = glm::mat4;

/// A colour with channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Takes 0xRRGGBB: 0xFF8000 gives red 1, green 128 / 255, about 0.5, and blue 0. Higher bits are
  // ignored.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

// Does not clamp t, so values outside 0 to 1 overshoot the two colours.
inline Color Mix(Color from, Color to, float t) {
  return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

/// An upright rectangle, y up.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // The edges count as inside, so even a rectangle of no size, which is Empty, contains its one
  // point.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Without an overlap min exceeds max, which Empty reports: 0 to 2 with 5 to 8 gives 5 to 2.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
  Vec3 origin{0}, direction{0, 0, 1};
};

}  // namespace engine
