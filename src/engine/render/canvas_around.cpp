// What goes on past the canvas's edges, where the window leaves room beside it.

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_internals.h"
#include "engine/render/texture.h"

namespace engine {
using namespace canvas_internals;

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

}  // namespace engine
