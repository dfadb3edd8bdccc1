/*
 * Carries an object along its velocity once a frame.
 */
#include "engine/physics/rigid_body.h"

#include "engine/time/clock.h"

namespace engine {

void RigidBody::OnLateFrame() {
  const float step = Clock::DeltaTime();
  const Vec3 gain = use_gravity ? kGravity * step : Vec3(0);
  // Half the gain added to the old velocity gives the step's mean.
  object().SetWorldPosition(object().WorldPosition() + (velocity + gain / 2.f) * step);
  velocity += gain;
}

}  // namespace engine
