#include "engine/render/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Below this many square points a picture costs less in one piece.
constexpr float kWorthSplitting = 110 * 110;

Rect Bounds(const std::array<Vec2, 4>& points) {
  Rect bounds{points[0], points[0]};
  for (Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

std::array<Vec2, 4> Corners(const Rect& area) {
  return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

}  // namespace

void Canvas::Place(const Camera& camera, const Matrix& world, float alpha, const Rect& clip) {
  if (clip != _clip) Flush();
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

void Canvas::Quad(Texture* texture, const Rect& area, Color color, const Rect& part) {
  Quad(texture, Corners(area), color, part);
}

bool Canvas::Shows(const Rect& area) const {
  std::array<Vec2, 4> screen = Corners(area);
  for (Vec2& corner : screen) corner = ToScreen(corner);
  return !Bounds(screen).Intersection(_clip).Empty();
}

void Canvas::Quad(Texture* texture, const std::array<Vec2, 4>& corners, Color color, const Rect& part) {
  color.a = std::min(1.f, color.a * _alpha);
  std::array<Vec2, 4> screen;
  std::transform(corners.begin(), corners.end(), screen.begin(), [this](Vec2 corner) { return ToScreen(corner); });
  const Rect bounds = Bounds(screen);
  if (!(color.a > 0) || bounds.Intersection(_clip).Empty()) return;

  DeviceTexture* uploaded = nullptr;
  if (texture) {
    const Vec2 drawn(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3]));
    const Vec2 stretch = drawn / glm::max(glm::abs(part.Size()) * texture->size, 1e-3f);
    // A sliced picture is as sharp as its corners need, however its middle is stretched.
    const bool sliced = texture->slice != glm::vec4(0);
    uploaded = texture->ForDrawing(_pixels_per_unit * (sliced ? 1 : std::max(stretch.x, stretch.y)));
  }
  // Only an upright picture is split: the joins of a turned one could show cracks.
  const Rect area{screen[0], screen[2]};
  if (texture && screen == Corners(area) && bounds.Size().x * bounds.Size().y >= kWorthSplitting) {
    return AddPatches(*texture, uploaded, area, color, part);
  }
  Add(uploaded, screen, color, part, !texture);
}

void Canvas::AddPatches(const Texture& texture, DeviceTexture* uploaded, const Rect& area, Color color,
                        const Rect& part) {
  const Rect shown{glm::min(part.min, part.max), glm::max(part.min, part.max)};
  const auto on_screen = [&](Vec2 uv) { return glm::mix(area.min, area.max, (uv - part.min) / part.Size()); };
  for (const Patch& patch : texture.Patches()) {
    const Rect piece = patch.part.Intersection(shown);
    if (!piece.Empty()) Add(uploaded, Corners({on_screen(piece.min), on_screen(piece.max)}), color, piece, patch.solid);
  }
}

void Canvas::Add(DeviceTexture* uploaded, const std::array<Vec2, 4>& corners, Color color, const Rect& part,
                 bool solid) {
  solid &= color.a >= 1;
  if (uploaded != _texture || solid != _solid) Flush();
  _texture = uploaded;
  _solid = solid;
  const auto uv = Corners(part);
  for (int i = 0; i < 4; ++i) _vertices.push_back({corners[i], {uv[i].x, 1 - uv[i].y}, color});
}

void Canvas::Flush() {
  if (!_vertices.empty()) _display.DrawQuads(_texture, _vertices, _clip, _solid);
  _vertices.clear();
}

}  // namespace engine
