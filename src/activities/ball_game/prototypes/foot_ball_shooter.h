#pragma once

#include <vector>

#include "activities/ball_game/ball_throw_position.h"
#include "activities/ball_game/prototypes/ball_launcher.h"

namespace tollimo {

/// Pushes the ball from its own position along the camera's ray through one of the throw positions.
class FootBallShooter final : public BallLauncher {
 public:
  static inline engine::Handle<FootBallShooter> Instance;
  /// The layer "Football": the colliders that a throw may be aimed at.
  static constexpr int kFootballLayer = 8;

  /// The force for each unit of the way to the target.
  float speed = 1;
  std::vector<BallThrowPosition> throwPostions;
  BallThrowPosition CurrentPosition;

  FootBallShooter() : BallLauncher(4.0f) {}

  void ShootBall() override;
  void HitBallBack();

 private:
  void OnCreate() override;
  engine::Vec3 ParkingPlace() const override { return object().WorldPosition(); }
  void Push(engine::Vec3 towards, engine::Vec3 lookingAt);
};

}  // namespace tollimo
