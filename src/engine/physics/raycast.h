#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
  Handle<Collider> collider;
  Vec3 point;
  float distance;
};

/// The nearest collider of the room on a ray, triggers included. The interface is not part of the room.
/// Bit n of the mask lets layer n be hit.
std::optional<RayHit> Raycast(const Ray& ray, float range = std::numeric_limits<float>::infinity(),
                              std::uint32_t layer_mask = ~0u);

}  // namespace engine
