/*
 * Finds the nearest live collider that a ray meets within range, leaving out interface objects and
 * layers outside the mask.
 */
#include "engine/physics/raycast.h"

namespace engine {

std::optional<RayHit> Raycast(const Ray& ray, float range, std::uint32_t layer_mask) {
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::optional<RayHit> nearest;
  for (Collider* collider : Collider::Live()) {
    if ((layer_mask >> collider->layer & 1) == 0 || collider->object().IsInterface()) continue;
    const auto distance = collider->Intersect(unit);
    if (!distance || *distance > range) continue;
    // Later colliders must now be at least this near; at equal distance the later one wins.
    range = *distance;
    nearest = RayHit{collider, unit.origin + unit.direction * range, range};
  }
  return nearest;
}

}  // namespace engine
