#pragma once

#include "engine/math.h"

namespace engine {

/// Screen points are canvas units from the bottom left corner, whatever the size of the window.
inline constexpr Vec2 kScreenSize{576, 1024};
/// World units for one canvas unit on the stage, and the stage's place along z.
inline constexpr float kStageUnit = 0.0022f;
inline constexpr float kStageZ = 5.12f;
inline constexpr Vec3 kCameraHome{0, 0, 3};

/// One of the two cameras. Both look along +z, with x to the right and y up. Viewport points run from 0 to 1 from the
/// bottom left; the z of a screen or viewport point is its distance in front of the camera.
class Camera {
 public:
  /// The room's perspective camera.
  static Camera& Main();
  /// The interface's orthographic camera: its world is 2 units high, with the origin at the centre.
  static Camera& Ui();

  Vec3 position;

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray ScreenRay(Vec2 screen) const;

 private:
  Camera(Vec3 home, bool perspective) : position(home), _perspective(perspective) {}
  Vec2 ViewSize(float distance) const;
  bool _perspective;
};

}  // namespace engine
