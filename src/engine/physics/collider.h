#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A shape in its object's space that fingers and rays can hit, and that can enter trigger volumes.
class Collider : public Component {
 public:
  Vec3 centre{0};
  /// A volume that other colliders enter. Fingers pass through it.
  bool is_trigger = false;
  /// From 0 to 31, for a ray's mask.
  int layer = 0;
  /// Raised after the frame's movement with each trigger that it has entered, in the order it met them. Its whole way
  /// since the last frame counts, so that a fast ball cannot skip a thin volume.
  Event<Collider&> OnTriggerEnter;

  /// Puts its object at a point of the world without passing through what lies between.
  void Teleport(Vec3 world);
  /// The distance along a ray of the world at which the ray meets the shape; 0 from inside.
  std::optional<float> Intersect(const Ray& ray) const;

  /// Those that are enabled on an active object.
  static const std::vector<Collider*>& Live();

 protected:
  /// The same in its own space, about the origin, with the shape grown by `margin` along each axis.
  virtual std::optional<float> IntersectShape(const Ray& ray, Vec3 margin) const = 0;
  /// The radius of the ball that stands for it when it moves.
  virtual float InnerRadius() const = 0;

  void OnShow() override;
  void OnLateFrame() override;
  void OnHide() override;

 private:
  std::optional<float> Sweep(const Ray& ray, float radius) const;
  Vec3 WorldCentre() const;

  std::optional<Vec3> _last_centre;
  std::vector<Handle<Collider>> _inside;
  /// Its place among the live ones while it is shown.
  std::size_t _live_place = 0;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size;

  explicit BoxCollider(Vec3 box) : size(box) {}
  /// A flat one, for things that are tapped.
  explicit BoxCollider(Vec2 area) : size(area, 0) {}

 protected:
  std::optional<float> IntersectShape(const Ray& ray, Vec3 margin) const override;
  float InnerRadius() const override;
};

class SphereCollider final : public Collider {
 public:
  float radius;

  explicit SphereCollider(float sphere_radius) : radius(sphere_radius) {}

 protected:
  std::optional<float> IntersectShape(const Ray& ray, Vec3 margin) const override;
  float InnerRadius() const override { return radius; }
};

}  // namespace engine
