/*
 * Moves the ball along computed arcs without a rigid body. ShootProjectile and DefendBall each
 * stop the current flight, set Target and firingAngle, and start a routine that reads them when
 * the flight begins. Only one flight may run, or two routines would move the same ball.
 */
#include <cmath>

#include "activities/ball_game/throw_simulation.h"
#include "character/main_controller.h"
#include "engine/physics/collider.h"
#include "engine/time/random.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

using engine::Camera;
using engine::Random;
using engine::Vec3;

// Just beyond "HitPlane" at 4.59, so the ball meets that plane before its flight runs out.
constexpr float kThrowDepth = 4.6f;

}  // namespace

Vec3 ThrowSimulation::RestPosition() const { return Camera::Main().position + Vec3(0, BallYDist, BallZDist); }

void ThrowSimulation::PutBallAtRest() { Projectile->Get<engine::Collider>()->Teleport(RestPosition()); }

void ThrowSimulation::StopFlight() {
  StopRoutine("SimulateProjectile");
  StopRoutine("SimulateProjectileNoDelay");
}

void ThrowSimulation::ShootProjectile(bool showDelay) {
  StopFlight();
  canHit = false;
  firingAngle = HitBallAngle;
  CurrentPosition = throwPostions.at(Random::Range(0, static_cast<int>(throwPostions.size())));
  // The throw position gives x and y; its own depth is replaced, so all throws end equally deep.
  Target = {engine::Vec2(Camera::Main().ViewportToWorld(CurrentPosition.ThrowPos)), kThrowDepth};
  if (showDelay) return StartRoutine("SimulateProjectile", SimulateProjectile());
  StartRoutine("SimulateProjectileNoDelay", SimulateProjectileNoDelay());
}

void ThrowSimulation::PlayDefendAnimation() { MainController::instance->KickBall(CurrentPosition.anim); }

void ThrowSimulation::DefendBall() {
  StopFlight();
  firingAngle = DefendBallAngle;
  SoundManager::instance->PlaySound(SoundClips::BallHit);
  // It comes back on the other half of the screen.
  const float across = CurrentPosition.ThrowPos.x > 0.5f ? Random::Range(0.f, 0.5f) : Random::Range(0.5f, 0.9f);
  // From here WatchBall treats the ball as coming back, and taps can count.
  canHit = true;
  Target = RestPosition();
  Target.x = Camera::Main().ViewportToWorld({across, 0, 1}).x;
  StartRoutine("SimulateProjectileNoDelay", SimulateProjectileNoDelay());
}

engine::Routine ThrowSimulation::SimulateProjectile() {
  co_await engine::Seconds(1.5f);
  co_await SimulateProjectileNoDelay();
}

engine::Routine ThrowSimulation::SimulateProjectileNoDelay() {
  const float distance = glm::distance(Projectile->WorldPosition(), Target);
  const float angle = glm::radians(firingAngle);
  // The range formula solved for speed. A distance of 4 at 28 degrees and 0.7 gives a speed of
  // 1.84, of which 1.62 is forward, so the flight takes about 2.5 seconds. A larger startGravity
  // shortens the time but leaves the height of the arc the same.
  const float speed = std::sqrt(distance / (std::sin(2 * angle) / startGravity));
  const float forward = speed * std::cos(angle), up = speed * std::sin(angle);
  // Turns the ball's forward axis to the target, so that the steps below need only a forward and
  // an upward part.
  Projectile->LookAt(Target);
  for (float elapsed = 0; elapsed < distance / forward;) {
    const float step = engine::Clock::DeltaTime();
    Projectile->Translate(Vec3(0, up - startGravity * elapsed, forward) * step);
    elapsed += step;
    co_await engine::NextFrame();
  }
}

}  // namespace tollimo
