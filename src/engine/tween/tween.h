#pragma once

#include <functional>
#include <memory>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenProperty;

/// A movement made on the spot. It starts by itself, runs on game time also while its object is hidden, and ends with
/// the object. Start values are read when it begins to move, after its delay.
///
///   _pulse = Tween::To(arrow, 0.5f).Scale(1.3f).PingPong(6).Delay(0.3f).OnComplete(this, &Tray::PulseDone);
///
/// This class is a weak reference to the movement: copy it freely. Everything may be called on one that is empty,
/// finished or destroyed, and then does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  /// From the values that the object has to those given. With no duration they are applied as they are given.
  static Tween To(Object& target, float seconds);
  /// From the values given, which are applied at once, to those that the object had.
  static Tween From(Object& target, float seconds);

  // What moves: any number of these. "By" is relative to the start.
  Tween Position(Vec3 local) const;
  Tween PositionBy(Vec3 local) const;
  Tween WorldPosition(Vec3 world) const;
  Tween WorldPositionBy(Vec3 world) const;
  Tween Scale(Vec3 scale) const;
  Tween Scale(float uniform) const { return Scale(Vec3(uniform)); }
  Tween ScaleBy(Vec3 amount) const;
  Tween Angles(Vec3 degrees) const;
  Tween AnglesBy(Vec3 degrees) const;
  Tween Alpha(float alpha, bool relative = false) const;
  /// Of the object's widget; its alpha stays.
  Tween Tint(Color color) const;
  // A shake dies down, and ends where it began.
  Tween ShakePosition(Vec3 magnitude) const;
  Tween ShakeAngles(Vec3 degrees) const;
  /// Calls back with the eased factor at every step.
  Tween Each(std::function<void(float)> step) const;
  Tween With(std::unique_ptr<TweenProperty> property) const;

  // How it moves.
  Tween Eased(Ease ease) const;
  Tween Delay(float seconds) const;
  /// So many times from the start.
  Tween Repeat(int iterations = kForever) const;
  /// There and back: each way counts as one.
  Tween PingPong(int iterations = kForever) const;
  Tween IgnoreTimeScale() const;
  /// It outlives its end, so that it can be restarted.
  Tween Keep() const;

  /// The handler is a callable or a method of the owner, and ends with the owner.
  template <class T, class Handler>
  Tween OnComplete(T* owner, Handler handler) const {
    if (Event<>* completed = Completed()) completed->Add(owner, std::move(handler));
    return *this;
  }

  /// Jumps to the end and calls the handlers, once. An endless one just stops.
  void Complete() const;
  /// Stops where it is, and calls nothing.
  void Destroy() const;
  void Restart(bool with_delay = true) const;
  void Pause() const;
  void Resume() const;
  /// Waiting out its delay, or moving.
  bool IsRunning() const;
  /// Not destroyed yet. One that is not kept is destroyed at its end.
  explicit operator bool() const;

  static void DestroyAllOn(const Object& target);

 private:
  struct State;
  static Tween Start(Object& target, float seconds, bool reversed);
  template <class Change>
  Tween Edit(Change change) const;
  float Duration() const;
  Event<>* Completed() const;

  std::weak_ptr<State> _state;
};

}  // namespace engine
