#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Inside the engine: brings components' steps in line with their objects' flags, and runs the steps of a frame.
class LifeCycle {
 public:
  using StepMethod = void (Component::*)();

  /// Creates, shows and hides whatever the flags now ask for, at or below an object.
  static void Refresh(Object& object);
  static void Refresh(Component& component);
  static void Defer(const std::function<void()>& build);
  static void Destroy(Object& object);
  static void FreeDestroyed();

  static void RunStarts();
  static void RunFrame() { RunOnStarted(&Component::OnFrame, &Component::_steps_frames); }
  static void RunLateFrame() { RunOnStarted(&Component::OnLateFrame, &Component::_steps_late_frames); }
  static void RunPause() { RunInStartOrder(&Component::OnPause); }
  static void RunResume() { RunInStartOrder(&Component::OnResume); }
  static void RunQuit() { RunInStartOrder(&Component::OnQuit); }

  /// Runs something on a component's behalf, and logs what it throws under the object's name.
  static bool Guarded(const Component& component, const std::function<void()>& work);

 private:
  static void Run(Component& component, StepMethod step);
  static void Create(Component& component);
  static void Sync(Component& component);
  static void MarkDestroyed(Object& object);
  static void EndLifetimes(Object& object);
  /// Only on those whose step does something, as `steps` says.
  static void RunOnStarted(StepMethod step, bool Component::*steps);
  static void RunInStartOrder(StepMethod step);
  static std::vector<Component*> InStartOrder(bool unstarted_only);
};

}  // namespace engine
