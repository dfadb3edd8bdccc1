/*
 * Keeps one ball for a launcher: it is thrown when the launcher is shown, checked for depth in
 * each frame and parked when the launcher is hidden. Subclasses supply ShootBall and the parking
 * place.
 */
#include "activities/ball_game/prototypes/ball_launcher.h"

#include "activities/ball_game/football.h"
#include "engine/physics/rigid_body.h"
#include "ui/look/theme.h"

namespace tollimo {

constexpr float kBandStart = 2.8f;

// The ball hangs in the world and not under the launcher, so OnShow and OnHide have to show and
// hide it themselves.
void BallLauncher::MakeBall() {
  engine::Object& ball = engine::Scene::Instantiate(ballTemplate, engine::Scene::World());
  ball.position = ParkingPlace();
  football = ball.Get<engine::RigidBody>();
  if (!football) football = ball.Add<engine::RigidBody>();
}

void BallLauncher::OnShow() {
  canHit = shouldHit = true;
  if (football) football->Show();
  ShootBall();
}

void BallLauncher::OnFrame() {
  if (football) {
    const float depth = football->object().WorldPosition().z;
    shouldHit = canHit && depth >= kBandStart && depth <= _bandEnd;
    football->object().Get<Football>()->HighLightBall(shouldHit, shouldHit ? look::kGreen : look::kWhite);
  }
  // Released comes first, so that it is also polled in frames when the ball cannot be hit.
  if (press.Released() && shouldHit && canHit) ShootBall();
}

void BallLauncher::OnHide() {
  if (!football) return;
  football->Hide();
  Park();
}

void BallLauncher::ResetBall() {
  // A throw still waiting is dropped, so two resets within three seconds lead to one throw.
  StopRoutine("StartShooter");
  if (!ActiveSelf() || !football) return;
  canHit = true;
  shouldHit = false;
  Park();
  StartRoutine("StartShooter", StartShooter());
}

void BallLauncher::Park() {
  football->object().SetWorldPosition(ParkingPlace());
  football->velocity = engine::Vec3(0);
  football->use_gravity = false;
}

engine::Routine BallLauncher::StartShooter() {
  co_await engine::Seconds(3);
  ShootBall();
}

}  // namespace tollimo
