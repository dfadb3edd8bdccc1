#include "engine/render/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {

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
  Quad(texture, {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}, color, part);
}

void Canvas::Quad(Texture* texture, const std::array<Vec2, 4>& corners, Color color, const Rect& part) {
  color.a = std::min(1.f, color.a * _alpha);
  std::array<Vec2, 4> screen;
  std::ranges::transform(corners, screen.begin(), [this](Vec2 corner) { return ToScreen(corner); });
  Rect bounds{screen[0], screen[0]};
  for (Vec2 point : screen) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  if (!(color.a > 0) || bounds.Intersection(_clip).Empty()) return;

  DeviceTexture* uploaded = nullptr;
  if (texture) {
    const Vec2 drawn(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3]));
    const Vec2 stretch = drawn / glm::max(glm::abs(part.Size()) * texture->size, 1e-3f);
    // A sliced picture is as sharp as its corners need, however its middle is stretched.
    const bool sliced = texture->slice != glm::vec4(0);
    uploaded = texture->ForDrawing(_pixels_per_unit * (sliced ? 1 : std::max(stretch.x, stretch.y)));
  }
  if (uploaded != _texture) Flush();
  _texture = uploaded;
  _translucent |= color.a < 1;
  const Vec2 uv[] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
  for (int i = 0; i < 4; ++i) _vertices.push_back({screen[i], {uv[i].x, 1 - uv[i].y}, color});
}

void Canvas::Flush() {
  if (!_vertices.empty()) _display.DrawQuads(_texture, _vertices, _clip, _translucent);
  _vertices.clear();
  _translucent = false;
}

}  // namespace engine
