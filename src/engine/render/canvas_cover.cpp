// What opaque quads hide: when the frame is sent, what lies under them is left out, in whole quads or in upright
// pieces.

#include <algorithm>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/canvas_internals.h"
#include "engine/render/coverage.h"

namespace engine {
using namespace canvas_internals;

namespace {

// In from its sides, in window pixels, a quad is taken to hide what lies under it: for the rounding of its corners and
// of a clip to the window's pixels. Along a side where its picture goes on opaque, a patch hides as far beyond, under
// its neighbour, which covers all of that side; no further than a quad drawn after it may lie and still go to an
// earlier batch than its own.
constexpr float kRoundedEdge = 1;
static_assert(kRoundedEdge < kMarginPixels);
// What an opaque quad hides is left out only where it is at least so many square window pixels: a smaller piece saves
// less than the quads that cutting it around costs.
constexpr float kWorthHiding = 32 * 32;
// The opaque areas remembered at once, the largest kept; and the pieces that a quad may be cut into.
constexpr std::size_t kMostHoles = 32, kMostPieces = 9;

}  // namespace

namespace canvas_internals {

bool Upright(const Vertex* quad) {
  const auto same = [&](int a, int b, int axis) {
    return quad[a].screen[axis] == quad[b].screen[axis] && quad[a].uv[axis] == quad[b].uv[axis];
  };
  return same(0, 3, 0) && same(1, 2, 0) && same(0, 1, 1) && same(2, 3, 1) && quad[0].screen.x != quad[1].screen.x &&
         quad[0].screen.y != quad[3].screen.y;
}

void CutOut(std::vector<Rect>& pieces, const Rect& hole) {
  std::vector<Rect> left;
  for (const Rect& piece : pieces) {
    const Rect common = piece.Intersection(hole);
    if (common.Empty()) {
      left.push_back(piece);
      continue;
    }
    if (piece.min.y < common.min.y) left.push_back({piece.min, {piece.max.x, common.min.y}});
    if (common.max.y < piece.max.y) left.push_back({{piece.min.x, common.max.y}, piece.max});
    if (piece.min.x < common.min.x) left.push_back({{piece.min.x, common.min.y}, {common.min.x, common.max.y}});
    if (common.max.x < piece.max.x) left.push_back({{common.max.x, common.min.y}, {piece.max.x, common.max.y}});
  }
  if (left.size() <= kMostPieces) pieces = std::move(left);
}

std::array<Vertex, 4> PieceOf(const Vertex* quad, const Rect& piece) {
  const Vec2 low = quad[0].screen, span = quad[2].screen - low;
  const auto at = [&](Vec2 point) {
    return Vertex{point, glm::mix(quad[0].uv, quad[2].uv, (point - low) / span), quad[0].color};
  };
  const auto corners = Corners(piece);
  return {at(corners[0]), at(corners[1]), at(corners[2]), at(corners[3])};
}

}  // namespace canvas_internals

Rect Canvas::Hidden(const Rect& area, const Rect& clip, Cover cover) const {
  const float rounded_edge = kRoundedEdge / _display.Scale();
  // Where the picture goes on opaque, the quads of its other patches are drawn just beyond the side.
  const auto inset = [&](Side side) { return (cover.joined & side) ? -rounded_edge : rounded_edge; };
  const Vec2 rounded(rounded_edge);
  const Rect hidden = Rect{{area.min.x + inset(kLeft), area.min.y + inset(kBottom)},
                           {area.max.x - inset(kRight), area.max.y - inset(kTop)}}
                          .Intersection({clip.min + rounded, clip.max - rounded});
  return cover.joined ? hidden.Intersection(cover.drawn) : hidden;
}

void Canvas::Cull() {
  const float scale = _display.Scale(), worth = kWorthHiding / (scale * scale);
  struct Hole {
    Rect area;
    int drawing;
  };
  std::vector<Hole> holes;
  std::vector<Rect> pieces;
  std::vector<std::array<Vertex, 4>> kept;
  // The quads of one drawing lie side by side, and each may count on the others to hide what lies along its sides.
  const auto hides = [&](const Rect& area, int drawing) {
    return [&area, drawing](const Hole& hole) {
      return hole.drawing != drawing && hole.area.Contains(area.min) && hole.area.Contains(area.max);
    };
  };
  // From the last drawn to the first: a quad is hidden only by what is drawn after it.
  for (auto batch = _queued.rbegin(); batch != _queued.rend(); ++batch) {
    kept.clear();
    for (int at = static_cast<int>(batch->covers.size()) - 1; at >= 0; --at) {
      const Vertex* quad = &batch->vertices[4 * at];
      const Cover cover = batch->covers[at];
      const bool upright = Upright(quad);
      const Rect area = Bounds({quad[0].screen, quad[1].screen, quad[2].screen, quad[3].screen});
      const Rect shown = area.Intersection(batch->clip);
      if (std::any_of(holes.begin(), holes.end(), hides(shown, cover.drawing))) continue;
      if (upright) {
        pieces = {area};
        // A small quad is cut where a hole takes much of it; and what is left of it may lie in a hole that took too
        // little of the whole.
        const float enough = std::min(worth, Area(shown) / 2);
        for (const Hole& hole : holes) {
          if (hole.drawing != cover.drawing && Area(hole.area.Intersection(shown)) >= enough) {
            CutOut(pieces, hole.area);
          }
        }
        std::erase_if(pieces, [&](const Rect& piece) {
          return std::any_of(holes.begin(), holes.end(), hides(piece, cover.drawing));
        });
        if (pieces.size() == 1 && pieces[0] == area) {
          kept.push_back({quad[0], quad[1], quad[2], quad[3]});
        } else {
          for (const Rect& piece : pieces) kept.push_back(PieceOf(quad, piece));
        }
      } else {
        kept.push_back({quad[0], quad[1], quad[2], quad[3]});
      }

      if (!cover.hides || !upright) continue;
      const Hole hole{Hidden(area, batch->clip, cover), cover.drawing};
      if (Area(hole.area) < worth) continue;
      if (holes.size() < kMostHoles) {
        holes.push_back(hole);
      } else if (const auto smallest =
                     std::min_element(holes.begin(), holes.end(),
                                      [](const Hole& a, const Hole& b) { return Area(a.area) < Area(b.area); });
                 Area(smallest->area) < Area(hole.area)) {
        *smallest = hole;
      }
    }
    batch->vertices.clear();
    for (auto quad = kept.rbegin(); quad != kept.rend(); ++quad) {
      batch->vertices.insert(batch->vertices.end(), quad->begin(), quad->end());
    }
  }
}

}  // namespace engine
