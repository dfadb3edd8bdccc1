// What opaque quads hide: when the frame is sent, what lies under them is left out, in whole quads or in upright
// pieces.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/canvas_internals.h"
#include "engine/render/coverage.h"
#include "engine/render/texture.h"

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

void CutOut(std::vector<Rect>& pieces, const Rect& hole, bool join) {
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
  // Such as those beside each of the rows of a panel's solid parts, cut one after the other.
  for (std::size_t a = 0; join && a < left.size(); ++a) {
    for (std::size_t b = a + 1; b < left.size(); ++b) {
      const Rect &p = left[a], &q = left[b];
      const bool stacked = p.min.x == q.min.x && p.max.x == q.max.x && (p.max.y == q.min.y || q.max.y == p.min.y);
      const bool beside = p.min.y == q.min.y && p.max.y == q.max.y && (p.max.x == q.min.x || q.max.x == p.min.x);
      if (!stacked && !beside) continue;
      left[a] = Union(p, q);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(b));
      b = a;
    }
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

namespace {

/// The upright area inside a parallelogram given by its corners in order, between the middle two of their x and
/// between the middle two of their y; or nothing, if the corners do not lie so.
std::optional<Rect> InsideOf(const std::array<Vec2, 4>& corners) {
  if (glm::distance(corners[0] + corners[2], corners[1] + corners[3]) > 1e-3f) return std::nullopt;
  std::array<float, 4> xs, ys;
  for (int at = 0; at < 4; ++at) xs[at] = corners[at].x, ys[at] = corners[at].y;
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  const Rect inside{{xs[1], ys[1]}, {xs[2], ys[2]}};
  if (inside.Empty()) return std::nullopt;
  // Each of its corners lies inside every edge, or on it within the rounding of the sums: the way round that the
  // corners go, which a mirrored picture turns, says which side is inside.
  const Vec2 first = corners[1] - corners[0], second = corners[2] - corners[1];
  const float way = first.x * second.y - first.y * second.x > 0 ? 1.f : -1.f;
  for (Vec2 point : Corners(inside)) {
    for (int edge = 0; edge < 4; ++edge) {
      const Vec2 from = corners[edge], along = corners[(edge + 1) % 4] - from, to = point - from;
      if (way * (along.x * to.y - along.y * to.x) < -1e-3f * glm::length(along)) return std::nullopt;
    }
  }
  return inside;
}

}  // namespace

void Canvas::AddInsideTurned(const Texture& texture, const std::array<Vec2, 4>& screen, const Rect& part,
                             Cover& cover) {
  if (screen == Corners(Rect{screen[0], screen[2]})) return;
  const Rect shown{glm::min(part.min, part.max), glm::max(part.min, part.max)};
  // The corners follow the part's: from its bottom left, anticlockwise.
  const auto at = [&](Vec2 uv) {
    const Vec2 share = (uv - part.min) / part.Size();
    return screen[0] + (screen[1] - screen[0]) * share.x + (screen[3] - screen[0]) * share.y;
  };
  std::vector<Rect> solid;
  for (const Patch& patch : texture.Patches()) {
    if (patch.solid && !patch.part.Intersection(shown).Empty()) solid.push_back(patch.part.Intersection(shown));
  }
  // The survey's solid patches are rows of cells, as narrow as a shape's edge makes them: each grows up and down
  // through those that it touches, as long as that makes it larger.
  std::vector<Rect> grown;
  for (Rect rect : solid) {
    for (bool growing = true; growing;) {
      growing = false;
      for (const Rect& next : solid) {
        if (next.min.y != rect.max.y && next.max.y != rect.min.y) continue;
        const Rect joined{{std::max(rect.min.x, next.min.x), std::min(rect.min.y, next.min.y)},
                          {std::min(rect.max.x, next.max.x), std::max(rect.max.y, next.max.y)}};
        if (!joined.Empty() && Area(joined) > Area(rect)) rect = joined, growing = true;
      }
    }
    if (std::find(grown.begin(), grown.end(), rect) == grown.end()) grown.push_back(rect);
  }
  cover.inside_from = static_cast<int>(_inside_turned.size());
  for (const Rect& piece : grown) {
    const std::optional<Rect> inside =
        InsideOf({at(piece.min), at({piece.max.x, piece.min.y}), at(piece.max), at({piece.min.x, piece.max.y})});
    if (inside) _inside_turned.push_back(*inside);
  }
  cover.inside = static_cast<int>(_inside_turned.size()) - cover.inside_from;
}

std::vector<Canvas::Hiding> Canvas::HiddenBy(const Vertex* quad, const Rect& clip, Cover cover) const {
  std::vector<Hiding> hidden;
  if (cover.hides && Upright(quad)) {
    Rect reach;
    const Rect area =
        Hidden(Bounds({quad[0].screen, quad[1].screen, quad[2].screen, quad[3].screen}), clip, cover, &reach);
    hidden.push_back({area, false, reach});
  }
  const Vec2 rounded(kRoundedEdge / _display.Scale());
  for (int at = cover.inside_from; at < cover.inside_from + cover.inside; ++at) {
    const Rect& inside = _inside_turned[static_cast<std::size_t>(at)];
    const Rect area =
        Rect{inside.min + rounded, inside.max - rounded}.Intersection({clip.min + rounded, clip.max - rounded});
    hidden.push_back({area, true, area});
  }
  const float worth = kWorthHiding / (_display.Scale() * _display.Scale());
  std::erase_if(hidden, [&](const Hiding& hiding) { return Area(hiding.area) < worth; });
  return hidden;
}

Rect Canvas::Hidden(const Rect& area, const Rect& clip, Cover cover, Rect* reach) const {
  const float rounded_edge = kRoundedEdge / _display.Scale();
  // Where the picture goes on opaque, the quads of its other patches are drawn just beyond the side.
  const auto inset = [&](Side side) { return (cover.joined & side) ? -rounded_edge : rounded_edge; };
  const Vec2 rounded(rounded_edge);
  Rect inner{{area.min.x + inset(kLeft), area.min.y + inset(kBottom)},
             {area.max.x - inset(kRight), area.max.y - inset(kTop)}};
  if (cover.joined) inner = inner.Intersection(cover.drawn);
  const Rect hidden = inner.Intersection({clip.min + rounded, clip.max - rounded});
  if (!reach) return hidden;
  // A clip on the window's whole pixels is scissored to them exactly; and what shares it ends at its edges alike, so
  // that the quad hides all of that along an edge of it that it covers up to. Cut there short of the edge, each quad
  // under it would leave a sliver along it, and a few such cuts make too many pieces for any more.
  *reach = hidden;
  const auto whole = [](float pixel) { return std::abs(pixel - std::round(pixel)) < 1e-3f; };
  // The window's pixels run down from the top.
  const Rect pixels = WindowPixels(clip);
  const std::array<bool, 2> low{whole(pixels.min.x), whole(pixels.max.y)},
      high{whole(pixels.max.x), whole(pixels.min.y)};
  constexpr float kPast = 1e9f;
  for (int axis = 0; axis < 2; ++axis) {
    if (inner.min[axis] <= clip.min[axis] && low[axis]) reach->min[axis] = -kPast;
    if (inner.max[axis] >= clip.max[axis] && high[axis]) reach->max[axis] = kPast;
  }
  return hidden;
}

void Canvas::Cull() {
  const float scale = _display.Scale(), worth = kWorthHiding / (scale * scale);
  struct Hole {
    Rect area;
    int drawing;
    /// Inside a turned picture, which cuts only what its pieces would draw the same: a plain colour, or a picture
    /// drawn pixel for pixel. What is filtered would be off by a shade here and there along the cuts, which a still
    /// frame must not be; it is left out only where it lies in the hole whole.
    bool turned = false;
    /// What it hides of the quads of the clip that it was drawn in, `clip`.
    Rect reach, clip;
    const Rect& Of(const Rect& under) const { return under == clip ? reach : area; }
  };
  std::vector<Hole> holes;
  std::vector<Rect> pieces;
  std::vector<std::array<Vertex, 4>> kept;
  // The quads of one drawing lie side by side, and each may count on the others to hide what lies along its sides.
  const auto hides = [&](const Rect& area, int drawing, const Rect& clip) {
    return [&area, drawing, &clip](const Hole& hole) {
      const Rect& hidden = hole.Of(clip);
      return hole.drawing != drawing && hidden.Contains(area.min) && hidden.Contains(area.max);
    };
  };
  // The holes that meet a batch which adds none; and whether a quad of the batch has been left out or cut yet, before
  // which those after it, kept whole, are not copied.
  std::vector<Hole> near;
  bool changed = false;
  const auto change = [&](const Batch& batch, int at) {
    if (std::exchange(changed, true)) return;
    for (int after = static_cast<int>(batch.covers.size()) - 1; after > at; --after) {
      const Vertex* quad = &batch.vertices[4 * after];
      kept.push_back({quad[0], quad[1], quad[2], quad[3]});
    }
  };
  // From the last drawn to the first: a quad is hidden only by what is drawn after it.
  for (auto batch = _queued.rbegin(); batch != _queued.rend(); ++batch) {
    if (batch->covers.empty()) continue;
    // A batch of which no quad hides anything adds no hole, and a turned quad of it, such as one of a firework's
    // hundreds of sparks, lies in none but those that meet its areas: where none does, it is sent as it was queued.
    const bool adds_none = !batch->culled_each;
    if (adds_none) {
      const Rect bounds = std::accumulate(batch->areas.begin(), batch->areas.end(), batch->areas[0], Union);
      near.clear();
      std::copy_if(holes.begin(), holes.end(), std::back_inserter(near), [&](const Hole& hole) {
        return Overlap(bounds, hole.area) || Overlap(bounds, hole.Of(batch->clip));
      });
      if (near.empty()) continue;
    }
    kept.clear();
    changed = false;
    for (int at = static_cast<int>(batch->covers.size()) - 1; at >= 0; --at) {
      const Vertex* quad = &batch->vertices[4 * at];
      const Cover cover = batch->covers[at];
      const bool upright = Upright(quad);
      const Rect area = Bounds({quad[0].screen, quad[1].screen, quad[2].screen, quad[3].screen});
      const Rect shown = area.Intersection(batch->clip);
      const std::vector<Hole>& over = adds_none && !upright ? near : holes;
      if (std::any_of(over.begin(), over.end(), hides(shown, cover.drawing, batch->clip))) {
        change(*batch, at);
        continue;
      }
      if (upright) {
        pieces = {area};
        // A small quad is cut where a hole takes much of it; and what is left of it may lie in a hole that took too
        // little of the whole.
        const float enough = std::min(worth, Area(shown) / 2);
        const bool cut_alike = !batch->texture || batch->pixel_for_pixel;
        for (const Hole& hole : holes) {
          // A filtered picture is cut only short of the clip's edges, and its pieces never joined: cut anywhere else,
          // its pieces could come out a shade off along the cuts.
          const Rect& hidden = cut_alike ? hole.Of(batch->clip) : hole.area;
          if (hole.drawing != cover.drawing && (cut_alike || !hole.turned) &&
              Area(hidden.Intersection(shown)) >= enough) {
            CutOut(pieces, hidden, cut_alike);
          }
        }
        std::erase_if(pieces, [&](const Rect& piece) {
          return std::any_of(holes.begin(), holes.end(), hides(piece, cover.drawing, batch->clip));
        });
        if (pieces.size() == 1 && pieces[0] == area) {
          if (changed) kept.push_back({quad[0], quad[1], quad[2], quad[3]});
        } else {
          change(*batch, at);
          for (const Rect& piece : pieces) kept.push_back(PieceOf(quad, piece));
        }
      } else if (changed) {
        kept.push_back({quad[0], quad[1], quad[2], quad[3]});
      }

      if (!(cover.hides && upright) && cover.inside == 0) continue;
      for (const auto& [hidden, turned, reach] : HiddenBy(quad, batch->clip, cover)) {
        const Hole hole{hidden, cover.drawing, turned, reach, batch->clip};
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
    }
    if (!changed) continue;
    batch->vertices.clear();
    for (auto quad = kept.rbegin(); quad != kept.rend(); ++quad) {
      batch->vertices.insert(batch->vertices.end(), quad->begin(), quad->end());
    }
  }
}

}  // namespace engine
