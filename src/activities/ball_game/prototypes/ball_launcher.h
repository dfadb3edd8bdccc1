#pragma once

#include "activities/ball_game/pending_press.h"
#include "engine/scene/scene.h"

namespace engine {
class RigidBody;
}

namespace tollimo {

/// What the two trials of a ball game on rigid bodies share: a ball is thrown when the object is shown, and again at a
/// tap while it is in a band of depth on its way back.
class BallLauncher : public engine::Component {
 public:
  /// A rigid body is added to a ball that has none.
  engine::Template ballTemplate;
  /// Made at the first throw.
  engine::Handle<engine::RigidBody> football;
  engine::Vec3 target{0};
  bool canHit = false, shouldHit = false;

  virtual void ShootBall() = 0;
  /// Parks the ball, and throws it again in three seconds.
  void ResetBall();

 protected:
  explicit BallLauncher(float bandEnd) : _bandEnd(bandEnd) {}

  virtual engine::Vec3 ParkingPlace() const = 0;
  void MakeBall();

  void OnShow() override;
  void OnFrame() override;
  void OnHide() override;

 private:
  void Park();
  engine::Routine StartShooter();

  PendingPress press;
  float _bandEnd;
};

}  // namespace tollimo
