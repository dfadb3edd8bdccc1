#pragma once

#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/render/display.h"

/// What the files of engine::Canvas share, and nothing else includes.
namespace engine::canvas_internals {

// Filtering may reach past a quad's edge, and a clip is rounded to the window's pixels.
constexpr float kMarginPixels = 2;
// A solid patch is opaque for a few of its picture's pixels beyond its sides, as far as filtering reaches from inside
// it in a level halved at most so often, or in a copy of the window's pixels made from one.
constexpr int kMostHalvedHiding = 1;
// Whether the pixels cost more than the calls, as where no graphics card fills them: a constant that the loops over
// quads fold away, where a function in each target's folder would be a call per quad. A browser has a graphics card,
// which fills pixels for little and pays for each call; the desktop may have none, and Mesa's software drawing then
// spends most of a frame blending see-through pixels.
#ifdef __EMSCRIPTEN__
constexpr bool kPixelsCostMore = false;
#else
constexpr bool kPixelsCostMore = true;
#endif

inline Rect Bounds(const std::array<Vec2, 4>& points) {
  Rect bounds{points[0], points[0]};
  for (Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

inline std::array<Vec2, 4> Corners(const Rect& area) {
  return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

inline Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Edges that touch count, and so does an area that the clip has left with no size.
inline bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max) && glm::lessThanEqual(b.min, a.max));
}

inline float Area(const Rect& area) { return area.Empty() ? 0 : area.Size().x * area.Size().y; }

/// Whether a quad's corners lie upright, in Corners' order or mirrored, with its texture laid straight along them.
bool Upright(const Vertex* quad);
/// Cuts a hole out of the pieces of an upright area, unless that would leave too many; with `join`, pieces that meet
/// along the whole of a side are one, which draws the same only where its quad's pixels are the same however it is cut.
void CutOut(std::vector<Rect>& pieces, const Rect& hole, bool join = false);
/// A piece of an upright quad, its texture laid on it as on the whole.
std::array<Vertex, 4> PieceOf(const Vertex* quad, const Rect& piece);
/// What the quads of a batch cover of the canvas, in screen points: an upright quad within its clip, a turned one
/// whole.
float Filled(const std::vector<Vertex>& vertices, const Rect& clip);

}  // namespace engine::canvas_internals
