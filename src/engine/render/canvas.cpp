#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/canvas_internals.h"
#include "engine/render/texture.h"

namespace engine {
using namespace canvas_internals;

namespace {

/// Below this many square points a picture costs less in one piece.
constexpr float kWorthSplitting = 110 * 110;
// WebGL pays for every draw call far more than for blending pixels that are opaque anyway, so there the solid parts of
// a picture join the see-through ones in one batch. The clear parts are still left out.
constexpr bool kSolidIsCheaper = kPixelsCostMore;
// Where pixels cost more than calls, a cut-scene's dusk over the room, a white picture tinted and faded in, is a veil
// too, so that the room under it is kept as a popup's is; it may lie off by less than a pixel's rounding, as a
// picture placed on the cut-scene's own grid does. A browser's graphics card fills a dusk for little.
constexpr bool kDuskIsVeil = kPixelsCostMore;
constexpr float kVeilSlack = 0.5f;
// Where pixels cost more than calls, the solid middle of a turned picture, such as a part of his figure, hides what
// lies under it too: it is still drawn whole, blended, but what it covers is left out. A browser's graphics card fills
// what that spares for little.
constexpr bool kTurnedHides = kPixelsCostMore;
// How many batches back a quad may go, which keeps a frame's cost in proportion to its quads.
constexpr int kLookBack = 32;
// A batch remembers so many areas of its quads one by one, and then their bounds as one.
constexpr std::size_t kMostAreas = 16;

}  // namespace

struct Canvas::Kept {
  std::vector<Batch> queue, spare;
};

Canvas::Kept& Canvas::KeptBetweenFrames() {
  static auto& kept = *new Kept;
  return kept;
}

Canvas::Canvas(Display& display) : _display(display), _queued(std::move(KeptBetweenFrames().queue)) { _queued.clear(); }

Canvas::~Canvas() {
  Recycle();
  KeptBetweenFrames().queue = std::move(_queued);
}

void Canvas::Recycle() {
  std::vector<Batch>& spare = KeptBetweenFrames().spare;
  for (Batch& batch : _queued) spare.push_back(std::move(batch));
  _queued.clear();
}

Canvas::Batch& Canvas::NewBatch(DeviceTexture* texture, bool solid, bool pixel_for_pixel, bool veil) {
  std::vector<Batch>& spare = KeptBetweenFrames().spare;
  if (spare.empty())
    return _queued.emplace_back(Batch{texture, solid, pixel_for_pixel, _clip, {}, {}, {}, veil, true, false});
  Batch& batch = _queued.emplace_back(std::move(spare.back()));
  spare.pop_back();
  batch.texture = texture;
  batch.solid = solid;
  batch.pixel_for_pixel = pixel_for_pixel;
  batch.clip = _clip;
  batch.veil = veil;
  batch.opaque = true;
  batch.culled_each = false;
  batch.areas.clear();
  batch.vertices.clear();
  batch.covers.clear();
  return batch;
}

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
  // As the matrix would place it, component by component in the same order, but for the fourth, which is not used:
  // the vector operations were not inlined, and each quad places four corners.
  const auto along = [&](int axis) { return _world[0][axis] * local.x + _world[1][axis] * local.y + _world[3][axis]; };
  return _camera->WorldToScreen({along(0), along(1), along(2)});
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
  // A see-through colour over the whole canvas is a popup's veil, or a cut-scene's dusk: a picture that is opaque
  // white all over, tinted, is drawn as plain colour too.
  const Rect whole{Vec2(0), kScreenSize};
  const bool plain = !texture || (kDuskIsVeil && !uploaded);
  const Vec2 slack(kDuskIsVeil ? kVeilSlack : 0);
  const bool veil = plain && color.a < 1 && _clip.Intersection(whole) == whole &&
                    Rect{bounds.min - slack, bounds.max + slack}.Intersection(whole) == whole;
  // Only an upright picture is split: the joins of a turned one could show cracks.
  const Rect area{screen[0], screen[2]};
  if (texture && !veil && screen == Corners(area) && bounds.Size().x * bounds.Size().y >= kWorthSplitting) {
    return AddPatches(*texture, uploaded, window, area, color, part, sharp);
  }
  Cover cover{.hides = !texture, .drawing = _drawings};
  if (kTurnedHides && texture && sharp && color.a >= 1) AddInsideTurned(*texture, screen, part, cover);
  Add(uploaded, screen, color, window, part, !texture, cover, veil);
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
  cover.queued = _quads++;
  solid &= kSolidIsCheaper && color.a >= 1;
  const Rect area = Bounds(corners).Intersection(_clip);
  Batch& batch = BatchFor(uploaded, solid, area, veil);
  if (batch.areas.size() == kMostAreas) {
    batch.areas = {std::accumulate(batch.areas.begin(), batch.areas.end(), batch.areas[0], Union)};
  }
  batch.areas.push_back(area);
  batch.covers.push_back(cover);
  batch.opaque &= cover.hides;
  batch.culled_each |= cover.hides || cover.inside > 0 || area.Empty();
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
  if (veil) return NewBatch(texture, solid, pixel_for_pixel, true);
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
  return NewBatch(texture, solid, pixel_for_pixel, false);
}

float canvas_internals::Filled(const std::vector<Vertex>& vertices, const Rect& clip) {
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

void Canvas::Send(Batch& batch, const Rect& within) {
  const Rect clip = batch.clip.Intersection(within);
  if (clip.Empty() || batch.vertices.empty()) return;
  _filled += Filled(batch.vertices, clip) / Area({Vec2(0), kScreenSize});
  // The display filters a texture as it said when the batch was queued.
  if (batch.texture) std::swap(batch.texture->pixel_for_pixel, batch.pixel_for_pixel);
  // Where the solid parts of pictures join the see-through ones, a batch whose quads all lie in solid parts, such as a
  // room's background, is still drawn unblended: blending reads back every pixel that it fills.
  _display.DrawQuads(batch.texture, batch.vertices, clip, batch.solid || (!kSolidIsCheaper && batch.opaque));
  if (batch.texture) std::swap(batch.texture->pixel_for_pixel, batch.pixel_for_pixel);
  ++_batches;
}

void Canvas::Flush() {
  Cull();
  // What the culling left empty is not sent.
  for (Batch& batch : _queued) Send(batch, batch.clip);
  Recycle();
}

}  // namespace engine
