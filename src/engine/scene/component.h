#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Drawable;
class Object;

/// A piece of behaviour on a scene object, made by Object::Add. Its methods work from its constructor on, also on an
/// object that was never shown. What a step, a delayed call or a routine throws is logged, and the frame goes on.
class Component : public Tracked {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *_object; }

  // The active flag of its object.
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetActive(bool active);
  bool ActiveSelf() const;
  bool ActiveInHierarchy() const;

  /// A disabled component gets no steps but OnCreate and OnDestroy. Its delayed calls and routines go on.
  void SetEnabled(bool enabled);
  bool Enabled() const { return _enabled; }
  /// Between OnShow and OnHide.
  bool IsLive() const { return _shown; }

  /// Calls back after a delay in game time; 0 means the next frame. Several calls may be pending under one name.
  /// They go on while the object is hidden, and end when it is destroyed.
  void Invoke(std::string name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string name, float delay, float period, std::function<void()> call);
  template <class T, class Result>
  void Invoke(std::string name, float delay, Result (T::*method)()) {
    Invoke(std::move(name), delay, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  template <class T, class Result>
  void InvokeRepeating(std::string name, float delay, float period, Result (T::*method)()) {
    InvokeRepeating(std::move(name), delay, period, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  /// Runs the routine at once to its first wait. It ends when the object is hidden, and never starts on a hidden one.
  void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
  void StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Spares the renderer a dynamic_cast for every component of every frame.
  virtual Drawable* AsDrawable() { return nullptr; }

 protected:
  /// Once, when its object is first active. All that appear together are created before any of them is shown.
  virtual void OnCreate() {}
  /// Each time it becomes enabled on an active object, inside the call that made it so.
  virtual void OnShow() {}
  /// Once, after the first OnShow, before its first OnFrame.
  virtual void OnStart() {}
  virtual void OnFrame() { _steps_frames = false; }
  /// After every OnFrame, delayed call, routine and tween of the frame.
  virtual void OnLateFrame() { _steps_late_frames = false; }
  virtual void OnHide() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}
  /// Only if OnCreate ran.
  virtual void OnDestroy() {}
  /// Among those that start in one frame the lowest goes first, and equals go in the order they were added.
  /// Pause, resume and quit follow the same order.
  virtual int StartOrder() const { return 0; }

 private:
  friend class LifeCycle;
  friend class Object;

  Object* _object;
  long _serial;
  bool _enabled = true, _adopted = false, _created = false, _shown = false, _started = false, _listed = false;
  /// Cleared by the steps that do nothing, once each has run: most components have neither, and a frame's two walks
  /// over hundreds of them need not call them again.
  bool _steps_frames = true, _steps_late_frames = true;
};

}  // namespace engine
