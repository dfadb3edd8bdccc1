#pragma once

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

/// A tween that is part of the scene: a component that is set up once and played many times. It is made disabled;
/// enabling it plays it from where it stands, and at its end it disables itself. It waits while its object is hidden.
/// Its value moves on later frames only. For a movement made on the spot, see Tween.
///
///   auto& spin = rays.Add<TweenRotation>(Vec3(0), Vec3(0, 0, 360), 8.f);
///   spin.style = Tweener::Style::Loop;
///   spin.PlayForward();
class Tweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  Style style = Style::Once;
  bool ignore_time_scale = true;
  /// Raised after it has disabled itself, so a handler may play it again.
  Event<> OnFinished;

  Tweener();

  void PlayForward();
  void PlayReverse();
  /// Goes to the start of the direction it last played in, and applies that value at once.
  void ResetToBeginning();
  /// Forward from the start, whatever it was doing.
  void Restart();
  /// Applies the value for a share of the duration, from 0 to 1.
  void Sample(float factor) { Apply(Eased(ease, factor)); }
  float Factor() const { return _factor; }

  /// The tweener of that class on an object, added if there is none, set to play forward once from its start.
  template <class T>
  static T& Begin(Object& target, float seconds) {
    auto found = target.Get<T>();
    T& tweener = found ? *found : target.Add<T>();
    tweener.Prime(seconds);
    return tweener;
  }

 protected:
  /// Shows the value for an eased factor: 0 is the start, 1 the end.
  virtual void Apply(float factor) = 0;

  // A subclass that overrides these calls them too.
  void OnShow() override;
  void OnFrame() override;

 private:
  void Prime(float seconds);
  void Play(bool forward);
  void Rewind();

  float _factor = 0, _waited = 0;
  bool _forward = true;
  long _began_in_frame = -1;
};

}  // namespace engine
