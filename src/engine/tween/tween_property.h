#pragma once

#include "engine/scene/object.h"

namespace engine {

/// One thing that a Tween changes on its object.
class TweenProperty {
 public:
  virtual ~TweenProperty() = default;
  /// Once, before the first Apply. A reversed tween runs from the given value to the object's.
  virtual void Prepare(Object& target, bool reversed) = 0;
  /// The factor is eased, and may lie outside 0 to 1.
  virtual void Apply(Object& target, float factor) = 0;
};

/// A property of up to three numbers, with a given end or a given change.
class VectorTweenProperty : public TweenProperty {
 public:
  VectorTweenProperty(Vec3 value, bool relative) : _value(value), _relative(relative) {}
  void Prepare(Object& target, bool reversed) override;
  void Apply(Object& target, float factor) override;

 protected:
  virtual Vec3 Read(const Object& target) const = 0;
  virtual void Write(Object& target, Vec3 value) const = 0;

 private:
  Vec3 _value, _start{0}, _end{0};
  bool _relative;
};

/// The fade behind Tween::Alpha. It does not clamp, so an ease that overshoots takes the alpha with it.
class AlphaTweenProperty final : public VectorTweenProperty {
 public:
  explicit AlphaTweenProperty(float alpha, bool relative = false) : VectorTweenProperty(Vec3(alpha), relative) {}

  /// Any two are equal, since both would drive the same value.
  bool Equals(const TweenProperty& other) const { return dynamic_cast<const AlphaTweenProperty*>(&other) != nullptr; }

 protected:
  Vec3 Read(const Object& target) const override { return {target.alpha, 0, 0}; }
  void Write(Object& target, Vec3 value) const override { target.alpha = value.x; }
};

}  // namespace engine
