#pragma once

#include "activities/ball_game/prototypes/ball_launcher.h"

namespace tollimo {

/// Lobs the ball from behind the camera towards a point just behind Tollimo. Angles are in degrees.
class BallisticLauncherTest final : public BallLauncher {
 public:
  static inline engine::Handle<BallisticLauncherTest> Instance;

  float InitialVel = 100;
  engine::Vec3 startPosition{0};

  BallisticLauncherTest() : BallLauncher(4.5f) {}

  void ShootBall() override;
  /// The ball bounces back at its own speed.
  void DefendBall();

  /// The low angle at which a ball of that speed lands so far away.
  static float FiringElevationAngle(float gravity, float distance, float speed);
  /// The angle at which it rises so high.
  static float ElevationAngle(float gravity, float height, float speed);
  /// Signed.
  static float AngleBetweenAboutAxis(engine::Vec3 from, engine::Vec3 to, engine::Vec3 axis);

 private:
  void OnCreate() override;
  void OnShow() override;
  engine::Vec3 ParkingPlace() const override { return startPosition; }
  void ThrowBallAtTargetLocation(engine::RigidBody& ball, engine::Vec3 location, float speed) const;
};

}  // namespace tollimo
