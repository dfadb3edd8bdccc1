/*
 * Converts points between world, viewport and screen, going through the viewport both ways and
 * leaving z as the distance ahead. ViewSize gives the scale at that distance.
 */
#include "engine/render/camera.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps the view's size above zero for points at or behind the camera, since WorldToViewport
// divides by it.
constexpr float kNearest = 0.01f;

}  // namespace

Camera& Camera::Main() {
  static Camera camera(kCameraHome, true);
  return camera;
}

Camera& Camera::Ui() {
  static Camera camera(Vec3(0), false);
  return camera;
}

Vec2 Camera::ViewSize(float distance) const {
  if (!_perspective) return kScreenSize * (2 / kScreenSize.y);
  return kScreenSize * kStageUnit * std::max(distance, kNearest) / (kStageZ - kCameraHome.z);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 seen = world - position;
  return {Vec2(seen) / ViewSize(seen.z) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  return position + Vec3((Vec2(viewport) - 0.5f) * ViewSize(viewport.z), viewport.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(kScreenSize, 1); }

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(kScreenSize, 1)); }

Ray Camera::ScreenRay(Vec2 screen) const {
  const Vec3 ahead = ScreenToWorld(Vec3(screen, 1));
  if (_perspective) return {position, glm::normalize(ahead - position)};
  // From well behind, since the interface lies in the camera's own plane.
  return {Vec3(Vec2(ahead), position.z - 10), Vec3(0, 0, 1)};
}

}  // namespace engine
