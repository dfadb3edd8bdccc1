/*
 * Throws a rigid body under gravity and turns it round when it is played back. A throw clears
 * canHit and DefendBall sets it again, which lets the base class accept a tap in its band of
 * depth. The static helpers work out the angles.
 */
#include "activities/ball_game/prototypes/ballistic_launcher.h"

#include <glm/gtc/quaternion.hpp>

#include "character/main_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace tollimo {

using engine::Camera;
using engine::Vec3;

void BallisticLauncherTest::OnCreate() {
  if (!Instance) Instance = this;
}

void BallisticLauncherTest::OnShow() {
  // Must be set before the base class's OnShow, which throws at once: a new ball is placed here,
  // and the heading is measured from here.
  startPosition = {0, 0, Camera::Main().position.z - 1};
  BallLauncher::OnShow();
}

void BallisticLauncherTest::ShootBall() {
  canHit = false;
  target = Camera::Ui().ViewportToWorld({0.5f, 0.2f, 0});
  target.z = MainController::instance->object().WorldPosition().z + 1;
  if (!football) MakeBall();
  football->use_gravity = true;
  ThrowBallAtTargetLocation(*football, target, InitialVel);
}

void BallisticLauncherTest::ThrowBallAtTargetLocation(engine::RigidBody& ball, Vec3 location, float speed) const {
  constexpr float kPeakHeight = 2;
  const engine::Matrix axes = object().WorldMatrix();
  const Vec3 right = glm::normalize(Vec3(axes[0])), up = glm::normalize(Vec3(axes[1])), forward = glm::cross(right, up);
  const float elevation = ElevationAngle(glm::length(engine::RigidBody::kGravity), kPeakHeight, speed);
  const float heading = AngleBetweenAboutAxis(forward, glm::normalize(location - startPosition), up);
  const Vec3 launch = glm::angleAxis(glm::radians(heading), up) * (glm::angleAxis(glm::radians(elevation), right) * up);
  ball.velocity += launch * speed * ball.mass * 50.f;
}

void BallisticLauncherTest::DefendBall() {
  canHit = true;
  // For a ball of mass 1 this reverses the velocity: 3 becomes 3 - 6 = -3.
  if (football) football->AddImpulse(football->velocity * -2.f);
}

// Solves distance = speed² · sin(2 · angle) / gravity. Gravity 10, distance 10 and speed 10 give
// asin(1) / 2 = 45 degrees; a longer distance at that speed has no solution and yields NaN.
float BallisticLauncherTest::FiringElevationAngle(float gravity, float distance, float speed) {
  return glm::degrees(std::asin(gravity * distance / (speed * speed))) / 2;
}

// The upward speed needed is sqrt(2 · gravity · height). For gravity 10, height 2 and speed 100
// that is 6.3, so about 3.6 degrees; a speed below 6.3 would yield NaN.
float BallisticLauncherTest::ElevationAngle(float gravity, float height, float speed) {
  return glm::degrees(std::asin(std::sqrt(2 * gravity * height) / speed));
}

// The sign follows the axis: from +z to +x about +y is 90 degrees, and the other way round is -90.
float BallisticLauncherTest::AngleBetweenAboutAxis(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::degrees(std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to)));
}

}  // namespace tollimo
