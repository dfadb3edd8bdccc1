#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Below this many square points a picture costs less in one piece.
constexpr float kWorthSplitting = 110 * 110;
// A constant that the loop over quads folds away, where a function in each target's folder would be a call per quad.
#ifdef __EMSCRIPTEN__
// WebGL pays for every draw call far more than for blending pixels that are opaque anyway, so the solid parts of a
// picture join the see-through ones in one batch. The clear parts are still left out.
constexpr bool kSolidIsCheaper = false;
#else
constexpr bool kSolidIsCheaper = true;
#endif
// How many batches back a quad may go, which keeps a frame's cost in proportion to its quads.
constexpr int kLookBack = 32;
// A batch remembers so many areas of its quads one by one, and then their bounds as one.
constexpr std::size_t kMostAreas = 16;
// Filtering may reach past a quad's edge, and a clip is rounded to the window's pixels.
constexpr float kMarginPixels = 2;
// A solid patch is opaque for a few of its picture's pixels beyond its sides, as far as filtering reaches from inside
// it in a level halved at most so often, or in a copy of the window's pixels made from one.
constexpr int kMostHalvedHiding = 1;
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

Rect Bounds(const std::array<Vec2, 4>& points) {
  Rect bounds{points[0], points[0]};
  for (Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Edges that touch count, and so does an area that the clip has left with no size.
bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max) && glm::lessThanEqual(b.min, a.max));
}

std::array<Vec2, 4> Corners(const Rect& area) {
  return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

float Area(const Rect& area) { return area.Empty() ? 0 : area.Size().x * area.Size().y; }

/// Whether a quad's corners lie upright, in Corners' order or mirrored, with its texture laid straight along them.
bool Upright(const Vertex* quad) {
  const auto same = [&](int a, int b, int axis) {
    return quad[a].screen[axis] == quad[b].screen[axis] && quad[a].uv[axis] == quad[b].uv[axis];
  };
  return same(0, 3, 0) && same(1, 2, 0) && same(0, 1, 1) && same(2, 3, 1) && quad[0].screen.x != quad[1].screen.x &&
         quad[0].screen.y != quad[3].screen.y;
}

/// Cuts a hole out of the pieces of an upright area, unless that would leave too many.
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

/// A piece of an upright quad, its texture laid on it as on the whole.
std::array<Vertex, 4> PieceOf(const Vertex* quad, const Rect& piece) {
  const Vec2 low = quad[0].screen, span = quad[2].screen - low;
  const auto at = [&](Vec2 point) {
    return Vertex{point, glm::mix(quad[0].uv, quad[2].uv, (point - low) / span), quad[0].color};
  };
  const auto corners = Corners(piece);
  return {at(corners[0]), at(corners[1]), at(corners[2]), at(corners[3])};
}

}  // namespace

void Canvas::Place(const Camera& camera, const Matrix& world, float alpha, const Rect& clip) {
  _camera = &camera;
  _world = world;
  _alpha = alpha;
  _clip = clip;
  const Vec2 origin = ToScreen(Vec2(0));
  const float stretch = std::max(glm::distance(ToScreen({16, 0}), origin), glm::distance(ToScreen({0, 16}), origin));
  _pixels_per_unit = stretch / 16 * _display.Scale();
}

Vec2 Canvas::ToScreen(Vec2 local) const {
  return _camera->WorldToScreen(_world[0] * local.x + _world[1] * local.y + _world[3]);
}

Rect Canvas::WindowPixels(const Rect& screen) const {
  // The window's pixels run down from the top, and the canvas lies on a whole pixel of it.
  const float scale = _display.Scale();
  return {Vec2(screen.min.x, kScreenSize.y - screen.max.y) * scale,
          Vec2(screen.max.x, kScreenSize.y - screen.min.y) * scale};
}

void Canvas::Quad(Texture* texture, const Rect& area, Color color, const Rect& part) {
  Quad(texture, Corners(area), color, part);
}

bool Canvas::Shows(const Rect& area) const {
  std::array<Vec2, 4> screen = Corners(area);
  for (Vec2& corner : screen) corner = ToScreen(corner);
  return !Bounds(screen).Intersection(_clip).Empty();
}

void Canvas::Quad(Texture* texture, const std::array<Vec2, 4>& corners, Color color, const Rect& part) {
  QuadAt(texture, corners, color, part, std::nullopt);
}

void Canvas::Quad(Texture* texture, const std::array<Vec2, 4>& corners, Color color, float stretch) {
  QuadAt(texture, corners, color, {{0, 0}, {1, 1}}, stretch);
}

void Canvas::QuadAt(Texture* texture, const std::array<Vec2, 4>& corners, Color color, const Rect& part,
                    std::optional<float> detail) {
  ++_drawings;
  color.a = std::min(1.f, color.a * _alpha);
  std::array<Vec2, 4> screen;
  std::transform(corners.begin(), corners.end(), screen.begin(), [this](Vec2 corner) { return ToScreen(corner); });
  const Rect bounds = Bounds(screen);
  if (!(color.a > 0) || bounds.Intersection(_clip).Empty()) return;

  DeviceTexture* uploaded = nullptr;
  Rect window;
  // Whether its solid patches hide what lies under them.
  bool sharp = false;
  if (texture) {
    // A picture whose file has not come yet is left out of the frame until it has.
    if (!texture->HasArrived()) return;
    const Vec2 drawn(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3]));
    const Vec2 stretch = detail ? Vec2(*detail) : drawn / glm::max(glm::abs(part.Size()) * texture->size, 1e-3f);
    // A sliced picture is as sharp as its corners need, however its middle is stretched.
    const bool sliced = texture->slice != glm::vec4(0);
    // Only the whole of a picture that lies upright, unmirrored, can be given as the pixels that the window shows; and
    // not one drawn at a detail of its own, whose size changes from frame to frame, which would cut a copy each time.
    const Rect upright{screen[0], screen[2]};
    const bool placed = !sliced && !detail && screen == Corners(upright) && part == Rect{{0, 0}, {1, 1}};
    uploaded = texture->ForDrawing(_pixels_per_unit * (sliced ? 1 : std::max(stretch.x, stretch.y)),
                                   placed ? WindowPixels(upright) : Rect{}, &window);
    sharp = texture->DrawnLevel() <= kMostHalvedHiding;
  }
  // Only an upright picture is split: the joins of a turned one could show cracks.
  const Rect area{screen[0], screen[2]};
  if (texture && screen == Corners(area) && bounds.Size().x * bounds.Size().y >= kWorthSplitting) {
    return AddPatches(*texture, uploaded, window, area, color, part, sharp);
  }
  // A see-through colour over the whole canvas is a popup's veil.
  const Rect whole{Vec2(0), kScreenSize};
  const bool veil =
      !texture && color.a < 1 && _clip.Intersection(whole) == whole && bounds.Intersection(whole) == whole;
  Add(uploaded, screen, color, window, part, !texture, {.hides = !texture, .drawing = _drawings}, veil);
}

std::optional<Rect> Canvas::UprightOnScreen(const Rect& area) const {
  std::array<Vec2, 4> screen = Corners(area);
  for (Vec2& corner : screen) corner = ToScreen(corner);
  const Rect drawn{screen[0], screen[2]};
  if (screen != Corners(drawn)) return std::nullopt;
  return drawn;
}

namespace {

// Within a pixel's rounding.
constexpr float kSlack = 0.5f;

bool SpansWidth(const Rect& drawn) { return drawn.min.x <= kSlack && drawn.max.x >= kScreenSize.x - kSlack; }
bool SpansHeight(const Rect& drawn) { return drawn.min.y <= kSlack && drawn.max.y >= kScreenSize.y - kSlack; }

}  // namespace

void Canvas::Around(Texture& wide, const Texture& base, const Rect& area, Color color) {
  // A window of the canvas's own shape, such as the tour's, never reads the wider picture.
  if (!_display.HasRoomAround()) return;
  color.a = std::min(1.f, color.a * _alpha);
  // Only what reaches across the canvas, from edge to edge, goes on past those edges: a background, or a room's
  // scenery along its width. One that is shown smaller, turned or moving in from a side, such as a thumbnail of a
  // room, does not.
  const std::optional<Rect> drawn = UprightOnScreen(area);
  if (!(color.a > 0) || !drawn || !(SpansWidth(*drawn) || SpansHeight(*drawn)) || base.size.x <= 0 ||
      base.size.y <= 0) {
    return;
  }
  if (!wide.HasArrived()) return;
  // The two drawings share their point (0, 0), and their units.
  const Vec2 stretch = area.Size() / base.size, zero = area.min + base.origin * area.Size();
  const Vec2 low = zero - wide.origin * wide.size * stretch;
  const Rect around{ToScreen(low), ToScreen(low + wide.size * stretch)};
  Rect window;
  DeviceTexture* uploaded = wide.ForDrawing(_pixels_per_unit * std::max(stretch.x, stretch.y), {}, &window);
  if (uploaded) _display.DrawAround(uploaded, window, around, color);
}

void Canvas::Spill(Texture& texture, const Rect& area, Color color) {
  if (!_display.HasRoomAround()) return;
  color.a = std::min(1.f, color.a * _alpha);
  const std::optional<Rect> drawn = UprightOnScreen(area);
  const Rect whole{Vec2(0), kScreenSize};
  if (!(color.a > 0) || !drawn || drawn->Intersection(whole) == *drawn || texture.size.x <= 0 || texture.size.y <= 0) {
    return;
  }
  const Vec2 stretch = area.Size() / texture.size;
  Rect window;
  DeviceTexture* uploaded = texture.ForDrawing(_pixels_per_unit * std::max(stretch.x, stretch.y), {}, &window);
  if (uploaded) _display.DrawAround(uploaded, window, *drawn, color);
}

void Canvas::ShadeAround(const Rect& area, Color color) {
  if (!_display.HasRoomAround()) return;
  color.a = std::min(1.f, color.a * _alpha);
  // Only a colour over the whole canvas, left whole by the clip, lies over the room beside it as well.
  const Rect whole{Vec2(0), kScreenSize};
  if (!(color.a > 0) || _clip.Intersection(whole) != whole) return;
  const std::optional<Rect> drawn = UprightOnScreen(area);
  if (drawn && SpansWidth(*drawn) && SpansHeight(*drawn)) _display.DrawAround(nullptr, {}, *drawn, color);
}

void Canvas::Quad(DeviceTexture* uploaded, const Rect& window, const Rect& area, Color color) {
  color.a = std::min(1.f, color.a * _alpha);
  std::array<Vec2, 4> screen = Corners(area);
  for (Vec2& corner : screen) corner = ToScreen(corner);
  Rect bounds{screen[0], screen[0]};
  for (Vec2 point : screen) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  if (color.a > 0 && !bounds.Intersection(_clip).Empty()) {
    Add(uploaded, screen, color, window, {{0, 0}, {1, 1}}, false, {.drawing = ++_drawings});
  }
}

void Canvas::AddPatches(const Texture& texture, DeviceTexture* uploaded, const Rect& window, const Rect& area,
                        Color color, const Rect& part, bool hides) {
  const Rect shown{glm::min(part.min, part.max), glm::max(part.min, part.max)};
  const Rect drawn{glm::min(area.min, area.max), glm::max(area.min, area.max)};
  const auto on_screen = [&](Vec2 uv) { return glm::mix(area.min, area.max, (uv - part.min) / part.Size()); };
  for (const Patch& patch : texture.Patches()) {
    const Rect piece = patch.part.Intersection(shown);
    if (piece.Empty()) continue;
    const Vec2 low = on_screen(piece.min), high = on_screen(piece.max);
    // A side cut off by what is shown is a rim; and a mirrored picture has its sides the other way round.
    std::uint8_t joined = patch.joined;
    if (piece.min.x != patch.part.min.x) joined &= ~kLeft;
    if (piece.max.x != patch.part.max.x) joined &= ~kRight;
    if (piece.min.y != patch.part.min.y) joined &= ~kBottom;
    if (piece.max.y != patch.part.max.y) joined &= ~kTop;
    const auto swap = [&](Side a, Side b) {
      joined = static_cast<std::uint8_t>((joined & ~(a | b)) | ((joined & a) ? b : 0) | ((joined & b) ? a : 0));
    };
    if (low.x > high.x) swap(kLeft, kRight);
    if (low.y > high.y) swap(kBottom, kTop);
    Add(uploaded, Corners({low, high}), color, window, piece, patch.solid,
        {patch.solid && hides, joined, _drawings, drawn});
  }
}

void Canvas::Add(DeviceTexture* uploaded, const std::array<Vec2, 4>& corners, Color color, const Rect& window,
                 const Rect& part, bool solid, Cover cover, bool veil) {
  cover.hides &= color.a >= 1;
  solid &= kSolidIsCheaper && color.a >= 1;
  const Rect area = Bounds(corners).Intersection(_clip);
  Batch& batch = BatchFor(uploaded, solid, area, veil);
  if (batch.areas.size() == kMostAreas) {
    batch.areas = {std::accumulate(batch.areas.begin(), batch.areas.end(), batch.areas[0], Union)};
  }
  batch.areas.push_back(area);
  batch.covers.push_back(cover);
  const auto uv = Corners(part);
  const Vec2 window_size = window.Size();
  for (int i = 0; i < 4; ++i) {
    batch.vertices.push_back({corners[i], window.min + Vec2(uv[i].x, 1 - uv[i].y) * window_size, color});
  }
}

Canvas::Batch& Canvas::BatchFor(DeviceTexture* texture, bool solid, const Rect& area, bool veil) {
  // A copy of a large picture is filtered or not as it is drawn now, which another drawing of it may change.
  const bool pixel_for_pixel = texture && texture->pixel_for_pixel;
  // A veil has a batch of its own, where what it lies over ends.
  if (veil) return _queued.emplace_back(Batch{texture, solid, pixel_for_pixel, _clip, {}, {}, {}, true});
  const auto takes = [&](const Batch& batch) {
    return batch.texture == texture && batch.solid == solid && batch.clip == _clip &&
           batch.pixel_for_pixel == pixel_for_pixel && !batch.veil;
  };
  const Vec2 margin(kMarginPixels / _display.Scale());
  const Rect reach{area.min - margin, area.max + margin};
  const auto under = [&](const Rect& drawn) { return Overlap(reach, drawn); };
  const int last = static_cast<int>(_queued.size()) - 1;
  for (int at = last; at >= 0 && at >= last - kLookBack; --at) {
    Batch& batch = _queued[at];
    if (takes(batch)) return batch;
    if (std::any_of(batch.areas.begin(), batch.areas.end(), under)) break;
  }
  return _queued.emplace_back(Batch{texture, solid, pixel_for_pixel, _clip, {}, {}, {}});
}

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

namespace {

/// What the quads of a batch cover of the canvas, in screen points: an upright quad within its clip, a turned one
/// whole.
float Filled(const std::vector<Vertex>& vertices, const Rect& clip) {
  float filled = 0;
  for (std::size_t at = 0; at + 4 <= vertices.size(); at += 4) {
    const Vertex* quad = &vertices[at];
    if (Upright(quad)) {
      filled += Area(Bounds({quad[0].screen, quad[1].screen, quad[2].screen, quad[3].screen}).Intersection(clip));
      continue;
    }
    float twice = 0;
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 a = quad[corner].screen, b = quad[(corner + 1) % 4].screen;
      twice += a.x * b.y - b.x * a.y;
    }
    filled += std::abs(twice) / 2;
  }
  return filled;
}

}  // namespace

namespace {

// Frames in a row that what lies under a veil must stay nearly the same for before it is read back: while a popup
// opens, its veil darkens in each.
constexpr int kStillFrames = 4;
// What changes under a kept veil is drawn anew where it lies, while that is at most this share of the canvas.
constexpr float kMostChanged = 0.75f;
// The areas that changed are kept apart up to so many, and then the two nearest merged: each costs the batches that
// lie in it once more.
constexpr std::size_t kMostChangedAreas = 4;

/// What was queued of a batch before anything was left out of it, to tell whether another frame queues the same.
struct Queued {
  DeviceTexture* texture;
  long pixels;
  bool solid, pixel_for_pixel;
  Rect clip;
  std::vector<Vertex> vertices;
};

/// Under a veil, what the room queued, and where what the popup queues over it hides it.
struct Veiled {
  std::vector<Queued> under;
  std::vector<Rect> hiding;
};

bool Same(const Vertex* a, const Vertex* b) {
  for (int corner = 0; corner < 4; ++corner) {
    if (a[corner].screen != b[corner].screen || a[corner].uv != b[corner].uv || !(a[corner].color == b[corner].color)) {
      return false;
    }
  }
  return true;
}

Rect QuadBounds(const Vertex* quad) { return Bounds({quad[0].screen, quad[1].screen, quad[2].screen, quad[3].screen}); }

/// A few areas, which an area added to merges with.
class Areas {
 public:
  void Add(const Rect& area) {
    if (area.Empty()) return;
    _areas.push_back(area);
    // Those that overlap are one, and too many become fewer, merged where that adds the least.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t a = 0; a < _areas.size() && !merged; ++a) {
        for (std::size_t b = a + 1; b < _areas.size() && !merged; ++b) {
          if (!Overlap(_areas[a], _areas[b])) continue;
          _areas[a] = Union(_areas[a], _areas[b]);
          _areas.erase(_areas.begin() + static_cast<long>(b));
          merged = true;
        }
      }
      if (merged || _areas.size() <= kMostChangedAreas) continue;
      std::size_t best_a = 0, best_b = 1;
      float least = INFINITY;
      for (std::size_t a = 0; a < _areas.size(); ++a) {
        for (std::size_t b = a + 1; b < _areas.size(); ++b) {
          const float added = Area(Union(_areas[a], _areas[b])) - Area(_areas[a]) - Area(_areas[b]);
          if (added < least) std::tie(least, best_a, best_b) = std::tuple(added, a, b);
        }
      }
      _areas[best_a] = Union(_areas[best_a], _areas[best_b]);
      _areas.erase(_areas.begin() + static_cast<long>(best_b));
      merged = true;
    }
  }
  void Add(const Areas& other) {
    for (const Rect& area : other._areas) Add(area);
  }
  float Total() const {
    float total = 0;
    for (const Rect& area : _areas) total += Area(area);
    return total;
  }
  const std::vector<Rect>& All() const { return _areas; }

 private:
  std::vector<Rect> _areas;
};

/// Where what is queued now under a veil would draw otherwise than what was then; nothing where the room's batches are
/// not the same ones.
std::optional<Areas> Changed(const Veiled& then, const Veiled& now) {
  if (then.under.size() != now.under.size()) return std::nullopt;
  Areas changed;
  const auto add = [&](const Vertex* quad, const Rect& clip) { changed.Add(QuadBounds(quad).Intersection(clip)); };
  for (std::size_t at = 0; at < now.under.size(); ++at) {
    const Queued &was = then.under[at], &is = now.under[at];
    if (was.texture != is.texture || was.pixels != is.pixels || was.solid != is.solid ||
        was.pixel_for_pixel != is.pixel_for_pixel || was.clip != is.clip) {
      return std::nullopt;
    }
    if (was.vertices.size() == is.vertices.size()) {
      for (std::size_t quad = 0; quad < is.vertices.size(); quad += 4) {
        if (Same(&was.vertices[quad], &is.vertices[quad])) continue;
        add(&was.vertices[quad], was.clip);
        add(&is.vertices[quad], is.clip);
      }
      continue;
    }
    for (std::size_t quad = 0; quad + 4 <= was.vertices.size(); quad += 4) add(&was.vertices[quad], was.clip);
    for (std::size_t quad = 0; quad + 4 <= is.vertices.size(); quad += 4) add(&is.vertices[quad], is.clip);
  }
  // Where the popup hides the room, its pixels were not drawn: what hides otherwise than it did uncovers some.
  if (then.hiding.size() == now.hiding.size()) {
    for (std::size_t at = 0; at < now.hiding.size(); ++at) {
      if (then.hiding[at] == now.hiding[at]) continue;
      changed.Add(then.hiding[at]);
      changed.Add(now.hiding[at]);
    }
  } else {
    for (const Rect& area : then.hiding) changed.Add(area);
    for (const Rect& area : now.hiding) changed.Add(area);
  }
  return changed;
}

/// What lay under the last frames' veil, and its pixels once it had stayed nearly the same for a few frames.
struct UnderVeil {
  Veiled last;
  /// The frames in a row, and where they changed in all.
  int still = 0;
  Areas moved;
  /// What was queued when the pixels were read; and those pixels, in the upright pieces of the canvas that the popup
  /// did not hide.
  Veiled read;
  struct Piece {
    std::unique_ptr<DeviceTexture> texture;
    Rect screen;
  };
  std::vector<Piece> pieces;

  void LetGo() {
    pieces.clear();
    read = {};
    Texture::SetAside(0);
  }
  void Forget() {
    LetGo();
    last = {};
    still = 0;
    moved = {};
  }
};

UnderVeil& KeptUnderVeil() {
  static auto& veiled = *new UnderVeil;
  // Its pixels go with the display that holds them.
  static const bool hooked = (Display::Closing().emplace_back([] { veiled.Forget(); }), true);
  (void)hooked;
  return veiled;
}

}  // namespace

void Canvas::Send(Batch& batch, const Rect& within) {
  const Rect clip = batch.clip.Intersection(within);
  if (clip.Empty() || batch.vertices.empty()) return;
  _filled += Filled(batch.vertices, clip) / Area({Vec2(0), kScreenSize});
  // The display filters a texture as it said when the batch was queued.
  if (batch.texture) std::swap(batch.texture->pixel_for_pixel, batch.pixel_for_pixel);
  _display.DrawQuads(batch.texture, batch.vertices, clip, batch.solid);
  if (batch.texture) std::swap(batch.texture->pixel_for_pixel, batch.pixel_for_pixel);
  ++_batches;
}

void Canvas::Flush() {
  Cull();
  std::erase_if(_queued, [](const Batch& batch) { return batch.vertices.empty(); });
  for (Batch& batch : _queued) Send(batch, batch.clip);
  _queued.clear();
}

Rect Canvas::OnWholePixels(const Rect& screen) const {
  // Out to the window's pixels that it touches, and a margin more for the rounding of what is drawn there.
  const Rect pixels = WindowPixels(screen);
  const Vec2 low = glm::floor(pixels.min) - kMarginPixels, high = glm::ceil(pixels.max) + kMarginPixels;
  const float scale = _display.Scale();
  return Rect{{low.x / scale, kScreenSize.y - high.y / scale}, {high.x / scale, kScreenSize.y - low.y / scale}}
      .Intersection(WholeCanvas());
}

Rect Canvas::WholeCanvas() const {
  // The whole pixels of the window that the canvas covers.
  const float scale = _display.Scale();
  const Vec2 pixels = glm::floor(kScreenSize * scale + 1e-3f);
  return {{0, kScreenSize.y - pixels.y / scale}, {pixels.x / scale, kScreenSize.y}};
}

void Canvas::Finish() {
  UnderVeil& kept = KeptUnderVeil();
  const auto veil = std::find_if(_queued.rbegin(), _queued.rend(), [](const Batch& batch) { return batch.veil; });
  // The batches up to the last veil, and the veil: none where there is no veil. A frame whose pixels changed on the
  // way has sent a part of what lies under the veil already.
  const auto under = static_cast<std::size_t>(_queued.rend() - veil);
  if (under == 0 || _batches > 0) {
    kept.Forget();
    return Flush();
  }
  Veiled now;
  for (std::size_t at = 0; at < _queued.size(); ++at) {
    const Batch& batch = _queued[at];
    if (at < under) {
      now.under.push_back({batch.texture, batch.texture ? batch.texture->pixels : 0, batch.solid, batch.pixel_for_pixel,
                           batch.clip, batch.vertices});
      continue;
    }
    for (std::size_t quad = 0; quad < batch.covers.size(); ++quad) {
      if (batch.covers[quad].hides) now.hiding.push_back(QuadBounds(&batch.vertices[4 * quad]));
    }
  }
  Cull();
  // A veil that the popup hides whole, as a stage over all the room, leaves nothing to keep.
  if (_queued[under - 1].vertices.empty()) {
    kept.Forget();
    for (Batch& batch : _queued) Send(batch, batch.clip);
    _queued.clear();
    return;
  }

  const float most = kMostChanged * Area({Vec2(0), kScreenSize});
  if (const std::optional<Areas> since_last = Changed(kept.last, now)) {
    kept.moved.Add(*since_last);
    ++kept.still;
  } else {
    kept.moved = {};
    kept.still = 0;
  }
  if (kept.moved.Total() > most) {
    kept.moved = {};
    kept.still = 0;
  }
  std::optional<Areas> since_read = kept.pieces.empty() ? std::nullopt : Changed(kept.read, now);
  if (since_read && since_read->Total() > most) since_read.reset();
  if (!since_read) kept.LetGo();

  const Rect whole{Vec2(0), kScreenSize};
  if (since_read) {
    // The pixels read before, but where something under the veil has changed since, which is drawn anew there alone.
    std::vector<Rect> redrawn;
    for (const Rect& area : since_read->All()) redrawn.push_back(OnWholePixels(area));
    for (const UnderVeil::Piece& piece : kept.pieces) {
      const std::array<Vec2, 4> corners = Corners(piece.screen);
      const std::array<Vertex, 4> quad{Vertex{corners[0], {0, 1}, {}}, Vertex{corners[1], {1, 1}, {}},
                                       Vertex{corners[2], {1, 0}, {}}, Vertex{corners[3], {0, 0}, {}}};
      std::vector<Rect> parts{piece.screen};
      // Four areas cut out of one piece leave at most nine parts, which CutOut allows.
      for (const Rect& area : redrawn) CutOut(parts, area);
      std::vector<Vertex> vertices;
      for (const Rect& part : parts) {
        const std::array<Vertex, 4> cut = PieceOf(quad.data(), part);
        vertices.insert(vertices.end(), cut.begin(), cut.end());
      }
      if (vertices.empty()) continue;
      _filled += Filled(vertices, whole) / Area(whole);
      _display.DrawQuads(piece.texture.get(), vertices, whole, true);
      ++_batches;
    }
    for (const Rect& area : redrawn) {
      for (std::size_t at = 0; at < under; ++at) {
        const Batch& batch = _queued[at];
        const auto meets = [&](const Rect& drawn) { return Overlap(drawn, area); };
        if (std::any_of(batch.areas.begin(), batch.areas.end(), meets)) Send(_queued[at], area);
      }
    }
  } else {
    for (std::size_t at = 0; at < under; ++at) Send(_queued[at], _queued[at].clip);
    if (kept.still >= kStillFrames) {
      // What the veil's pieces leave of the canvas, which the popup does not hide, as drawn so far.
      std::size_t bytes = 0;
      const std::vector<Vertex>& veiled = _queued[under - 1].vertices;
      for (std::size_t quad = 0; quad < veiled.size(); quad += 4) {
        const Rect screen = OnWholePixels(QuadBounds(&veiled[quad]));
        if (screen.Empty()) continue;
        std::unique_ptr<DeviceTexture> texture = _display.Upload(_display.ReadArea(screen));
        if (!texture) continue;
        texture->pixel_for_pixel = true;
        const Vec2 pixels = glm::round(screen.Size() * _display.Scale());
        bytes += static_cast<std::size_t>(pixels.x * pixels.y) * 4;
        kept.pieces.push_back({std::move(texture), screen});
      }
      kept.read = now;
      Texture::SetAside(bytes);
    }
  }
  for (std::size_t at = under; at < _queued.size(); ++at) Send(_queued[at], _queued[at].clip);
  kept.last = std::move(now);
  _queued.clear();
}

}  // namespace engine
