#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Never destroyed: the scene's objects may be hidden after the statics have gone.
std::vector<Collider*>& LiveColliders() {
  static auto& colliders = *new std::vector<Collider*>;
  return colliders;
}

// A hidden collider leaves a gap, closed at the next reading, so that hiding a list of twenty thousand rows does not
// search the list once for each. The order is kept, since it settles ties.
std::size_t gaps = 0;

float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }

Vec3 AxisLengths(const Matrix& matrix) {
  return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

}  // namespace

const std::vector<Collider*>& Collider::Live() {
  std::vector<Collider*>& colliders = LiveColliders();
  if (std::exchange(gaps, 0) == 0) return colliders;
  std::erase(colliders, nullptr);
  for (std::size_t place = 0; place < colliders.size(); ++place) colliders[place]->_live_place = place;
  return colliders;
}

void Collider::OnShow() {
  _live_place = LiveColliders().size();
  LiveColliders().push_back(this);
}

void Collider::OnHide() {
  LiveColliders()[_live_place] = nullptr;
  ++gaps;
  _last_centre.reset();
  _inside.clear();
}

Vec3 Collider::WorldCentre() const { return object().LocalToWorld(centre); }

void Collider::Teleport(Vec3 world) {
  object().SetWorldPosition(world);
  _last_centre = WorldCentre();
}

std::optional<float> Collider::Intersect(const Ray& ray) const { return Sweep(ray, 0); }

std::optional<float> Collider::Sweep(const Ray& ray, float radius) const {
  Matrix world = object().WorldMatrix();
  // Flat things are often scaled by (x, y, 0), and can still be hit.
  if (Vec3(world[2]) == Vec3(0)) world[2].z = 1;
  const Vec3 scale = AxisLengths(world);
  if (Smallest(scale) < 1e-9f) return std::nullopt;
  // The direction is not normalised again, so distances stay those of the world.
  const Matrix to_local = glm::inverse(world);
  const Ray local{Vec3(to_local * glm::vec4(ray.origin, 1)) - centre, Vec3(to_local * glm::vec4(ray.direction, 0))};
  return IntersectShape(local, radius / scale);
}

void Collider::OnLateFrame() {
  if (OnTriggerEnter.Empty()) return;
  const Vec3 to = WorldCentre(), from = _last_centre.value_or(to);
  const float radius = InnerRadius() * Smallest(AxisLengths(object().WorldMatrix()));
  _last_centre = to;

  std::vector<std::pair<float, Handle<Collider>>> entered;
  const auto was_inside = std::exchange(_inside, {});
  for (Collider* trigger : Live()) {
    if (trigger == this || !trigger->is_trigger) continue;
    if (trigger->Sweep({to, Vec3(0)}, radius)) _inside.emplace_back(trigger);
    const auto share_of_way = trigger->Sweep({from, to - from}, radius);
    if (share_of_way && *share_of_way <= 1 &&
        std::count(was_inside.begin(), was_inside.end(), Handle<Collider>(trigger)) == 0) {
      entered.emplace_back(*share_of_way, trigger);
    }
  }
  std::stable_sort(entered.begin(), entered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [share_of_way, trigger] : entered) {
    // A handler that has hidden or teleported it has ended its way there.
    if (_last_centre != to) return;
    if (trigger) OnTriggerEnter(*trigger);
  }
}

std::optional<float> BoxCollider::IntersectShape(const Ray& ray, Vec3 margin) const {
  const Vec3 half = glm::abs(size) / 2.f + margin;
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (ray.direction[axis] == 0) {
      if (std::abs(ray.origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float low = (-half[axis] - ray.origin[axis]) / ray.direction[axis];
    const float high = (half[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

float BoxCollider::InnerRadius() const { return Smallest(glm::abs(size)) / 2; }

std::optional<float> SphereCollider::IntersectShape(const Ray& ray, Vec3 margin) const {
  const Vec3 radii = radius + margin;
  if (Smallest(radii) <= 0) return std::nullopt;
  const Vec3 origin = ray.origin / radii, direction = ray.direction / radii;
  if (glm::dot(origin, origin) <= 1) return 0.f;
  const float speed_squared = glm::dot(direction, direction);
  if (speed_squared == 0) return std::nullopt;
  // Working from the nearest point stays exact for a small sphere far from the camera.
  const float nearest = -glm::dot(origin, direction) / speed_squared;
  const Vec3 miss = origin + direction * nearest;
  const float half_chord_squared = 1 - glm::dot(miss, miss);
  if (nearest < 0 || half_chord_squared < 0) return std::nullopt;
  return nearest - std::sqrt(half_chord_squared / speed_squared);
}

}  // namespace engine
