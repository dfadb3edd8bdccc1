#pragma once

#include "engine/tween/tweener.h"

namespace engine {

/// A tweener of one value of its object, between `from` and `to`.
template <class T>
class ValueTweener : public Tweener {
 public:
  T from{}, to{};

  ValueTweener() = default;
  ValueTweener(T start, T end, float seconds, Ease easing = Ease::Linear) : from(start), to(end) {
    duration = seconds;
    ease = easing;
  }

  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;

 protected:
  void Apply(float factor) override {
    if constexpr (std::is_same_v<T, Color>) {
      SetValue(Mix(from, to, factor));
    } else {
      SetValue(from * (1 - factor) + to * factor);
    }
  }
};

/// Plays an object's tweener of that class from the value it has now. With no duration the end is applied at once.
///
///   BeginTween<TweenAlpha>(label.object(), 2, 0.f).ease = Ease::Out;
template <class T>
T& BeginTween(Object& target, float seconds, decltype(T::to) to) {
  T& tweener = Tweener::Begin<T>(target, seconds);
  tweener.from = tweener.Value();
  tweener.to = to;
  if (seconds <= 0) {
    tweener.Sample(1);
    tweener.SetEnabled(false);
  }
  return tweener;
}

/// A tweener of one field of its object.
template <class T, T Object::*Field>
class FieldTweener final : public ValueTweener<T> {
 public:
  using ValueTweener<T>::ValueTweener;
  T Value() const override { return this->object().*Field; }
  void SetValue(T value) override { this->object().*Field = value; }
};

using TweenPosition = FieldTweener<Vec3, &Object::position>;
using TweenScale = FieldTweener<Vec3, &Object::scale>;
using TweenRotation = FieldTweener<Vec3, &Object::angles>;
using TweenAlpha = FieldTweener<float, &Object::alpha>;

/// Of the widget on its object.
class TweenColor final : public ValueTweener<Color> {
 public:
  using ValueTweener::ValueTweener;
  Color Value() const override;
  void SetValue(Color value) override;
};

/// Of the slider on its object, which clamps what it is given.
class TweenSlider final : public ValueTweener<float> {
 public:
  using ValueTweener::ValueTweener;
  float Value() const override;
  void SetValue(float value) override;
};

}  // namespace engine
