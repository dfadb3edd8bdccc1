#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Moves its object by its velocity and by gravity, after the frame's steps. It passes through colliders.
class RigidBody final : public Component {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};
  /// How long a force that is added once acts.
  static constexpr float kForceSeconds = 0.02f;

  float mass = 1;
  /// In world units a second.
  Vec3 velocity{0};
  bool use_gravity = true;

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
  void AddForce(Vec3 force) { AddImpulse(force * kForceSeconds); }

 private:
  void OnLateFrame() override;
};

}  // namespace engine
