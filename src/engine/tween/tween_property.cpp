/*
 * Holds what a tween can move, and the Tween methods that add it. Prepare runs once, before the
 * first Apply, and notes where the object stands; Apply then writes the value for an eased factor,
 * which may lie outside 0 to 1. VectorTweenProperty does both for three numbers at a time, and its
 * subclasses only say how to read and write them. Shake and Step keep their own rules.
 */
#include "engine/tween/tween_property.h"

#include <cmath>

#include "engine/render/widget.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// A pointer to the member lets one class serve position, scale and angles alike.
class Field final : public VectorTweenProperty {
 public:
  Field(Vec3 Object::*field, Vec3 value, bool relative) : VectorTweenProperty(value, relative), _field(field) {}

 private:
  Vec3 Read(const Object& target) const override { return target.*_field; }
  void Write(Object& target, Vec3 value) const override { target.*_field = value; }

  Vec3 Object::*_field;
};

class WorldPlace final : public VectorTweenProperty {
  using VectorTweenProperty::VectorTweenProperty;
  Vec3 Read(const Object& target) const override { return target.WorldPosition(); }
  void Write(Object& target, Vec3 value) const override { target.SetWorldPosition(value); }
};

class WidgetTint final : public VectorTweenProperty {
  using VectorTweenProperty::VectorTweenProperty;
  Vec3 Read(const Object& target) const override {
    const Color color = target.Get<Widget>()->GetColor();
    return {color.r, color.g, color.b};
  }
  void Write(Object& target, Vec3 value) const override {
    // The alpha is taken from the object at each write, so a fade running beside the tint is not
    // undone.
    target.Get<Widget>()->SetColor({value.r, value.g, value.b, target.alpha});
  }
};

class Shake final : public TweenProperty {
 public:
  Shake(Vec3 Object::*field, Vec3 magnitude, float seconds) : _field(field), _magnitude(magnitude), _seconds(seconds) {}
  // The direction is ignored, as a shake starts and ends at the same rest.
  void Prepare(Object& target, bool) override { _rest = target.*_field; }
  void Apply(Object& target, float factor) override {
    // Each axis swings about seven times a second, at a pace of its own.
    const Vec3 swing = glm::sin(Vec3(47, 39, 43) * (factor * _seconds));
    // Always reckoned from the rest, so swings do not add up. In a shake of 0.5 s, factor 0.5
    // gives the swing at 0.25 s, at 0.75 of its magnitude. The sine is 0 at factor 0 and the last
    // term is 0 at factor 1, so both ends are exactly the rest.
    target.*_field = _rest + _magnitude * swing * (1 - factor * factor);
  }

 private:
  Vec3 Object::*_field;
  Vec3 _magnitude, _rest{0};
  float _seconds;
};

class Step final : public TweenProperty {
 public:
  explicit Step(std::function<void(float)> step) : _step(std::move(step)) {}
  void Prepare(Object&, bool reversed) override { _reversed = reversed; }
  // Started with From, the callback gets the factor running from 1 down to 0.
  void Apply(Object&, float factor) override { _step(_reversed ? 1 - factor : factor); }

 private:
  std::function<void(float)> _step;
  bool _reversed = false;
};

}  // namespace

void VectorTweenProperty::Prepare(Object& target, bool reversed) {
  // Read before anything is written, as the object's present value is one end of the way. From 3,
  // a relative 2 gives 3 to 5, and reversed 5 to 3.
  _start = Read(target);
  _end = _relative ? _start + _value : _value;
  if (reversed) std::swap(_start, _end);
}

void VectorTweenProperty::Apply(Object& target, float factor) {
  // At 1 the end is written as it is, since start + (end - start) can miss it by a rounding error.
  // A factor above 1 goes past the end, as the overshooting eases need.
  Write(target, factor == 1 ? _end : _start + (_end - _start) * factor);
}

using std::make_unique;

Tween Tween::Position(Vec3 local) const { return With(make_unique<Field>(&Object::position, local, false)); }
Tween Tween::PositionBy(Vec3 local) const { return With(make_unique<Field>(&Object::position, local, true)); }
Tween Tween::WorldPosition(Vec3 world) const { return With(make_unique<WorldPlace>(world, false)); }
Tween Tween::WorldPositionBy(Vec3 world) const { return With(make_unique<WorldPlace>(world, true)); }
Tween Tween::Scale(Vec3 scale) const { return With(make_unique<Field>(&Object::scale, scale, false)); }
Tween Tween::ScaleBy(Vec3 amount) const { return With(make_unique<Field>(&Object::scale, amount, true)); }
Tween Tween::Angles(Vec3 degrees) const { return With(make_unique<Field>(&Object::angles, degrees, false)); }
Tween Tween::AnglesBy(Vec3 degrees) const { return With(make_unique<Field>(&Object::angles, degrees, true)); }
Tween Tween::Alpha(float alpha, bool relative) const { return With(make_unique<AlphaTweenProperty>(alpha, relative)); }
Tween Tween::Tint(Color color) const { return With(make_unique<WidgetTint>(Vec3(color.r, color.g, color.b), false)); }
Tween Tween::Each(std::function<void(float)> step) const { return With(make_unique<Step>(std::move(step))); }

Tween Tween::ShakePosition(Vec3 magnitude) const {
  // The duration goes in so that the swing keeps its pace in seconds, however long the shake
  // lasts. On a tween that has ended it is 0, and With then adds nothing.
  return With(make_unique<Shake>(&Object::position, magnitude, Duration()));
}

Tween Tween::ShakeAngles(Vec3 degrees) const { return With(make_unique<Shake>(&Object::angles, degrees, Duration())); }

}  // namespace engine
