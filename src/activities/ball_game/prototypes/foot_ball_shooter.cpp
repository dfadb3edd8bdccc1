/*
 * Throws by force instead of a computed arc: a random throw position becomes a ray, the ray a far
 * target, and Push drives the ball there. HitBallBack sends it home and lets the child tap again.
 */
#include "activities/ball_game/prototypes/foot_ball_shooter.h"

#include "character/main_controller.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"

namespace tollimo {

using engine::Vec2;
using engine::Vec3;

constexpr float kFarAway = 100;

void FootBallShooter::OnCreate() {
  if (!Instance) Instance = this;
  canHit = true;
}

void FootBallShooter::ShootBall() {
  // The list must have been filled before the first throw, since at() throws on an empty one.
  CurrentPosition = throwPostions.at(engine::Random::Range(0, static_cast<int>(throwPostions.size())));
  canHit = false;
  const engine::Ray ray = engine::Camera::Main().ScreenRay(Vec2(CurrentPosition.ThrowPos) * engine::kScreenSize);
  const auto hit = engine::Raycast(ray, 1000, 1u << kFootballLayer);
  // A collider that is hit gives x and y only; the depth is 100 either way, or 100 along the ray
  // if nothing is hit.
  target = hit ? Vec3(Vec2(hit->point), kFarAway) : ray.origin + ray.direction * kFarAway;
  if (football) {
    football->use_gravity = true;
  } else {
    MakeBall();
  }
  Push(target, target);
}

void FootBallShooter::HitBallBack() {
  if (!football) return;
  canHit = true;
  MainController::instance->KickBall(CurrentPosition.anim);
  football->use_gravity = true;
  // The pull aims far past the parking place in depth, while the ball faces the place itself.
  Push({Vec2(ParkingPlace()), -kFarAway}, ParkingPlace());
}

void FootBallShooter::Push(Vec3 towards, Vec3 lookingAt) {
  football->object().LookAt(lookingAt);
  // The force grows with the way to go: 100 units at speed 1 give a force of 100.
  football->AddForce((towards - football->object().WorldPosition()) * speed);
}

}  // namespace tollimo
