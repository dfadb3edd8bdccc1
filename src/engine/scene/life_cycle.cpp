/*
 * Brings components in line with the active and enabled flags, and runs their steps. A change of
 * flags leads through Refresh to Sync, at once or, inside Defer, when the outermost build ends.
 * Sync keeps a list of shown components, from which the frame, start, pause and quit passes pick
 * theirs. Destroying only hides and detaches, and FreeDestroyed releases the memory later, so the
 * passes can hold plain pointers while steps destroy things.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>
#include <utility>

#include "engine/resources/log.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

struct State {
  /// Every shown component, and those hidden since the last frame's end.
  std::vector<Component*> listed;
  // Handles rather than pointers, so that one destroyed before its turn reads as empty and is
  // skipped.
  std::vector<Handle<Component>> deferred;
  std::vector<Object*> destroyed;
  // How many Defer calls are nested. Above zero, a refresh of a component only queues it.
  int building = 0;
  /// Whether a component has been shown that has not started yet, since the starts last ran.
  bool to_start = false;
};

// Never freed, so it can still be used while other statics are being destroyed.
State& TheState() {
  static State& state = *new State;
  return state;
}

void LogFailure(const Component& component, const std::exception& error) {
  Log::Error("[" + component.object().Path() + "] " + error.what());
}

}  // namespace

bool LifeCycle::Guarded(const Component& component, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogFailure(component, error);
    return false;
  }
}

void LifeCycle::Run(Component& component, StepMethod step) {
  try {
    (component.*step)();
  } catch (const std::exception& error) {
    LogFailure(component, error);
  }
}

void LifeCycle::Create(Component& component) {
  if (component._created || !component.ActiveInHierarchy()) return;
  // Set before the step runs, so that neither a nested refresh nor a throw makes OnCreate run
  // twice.
  component._created = true;
  Run(component, &Component::OnCreate);
}

// Reads the flags afresh each time, since any step may have changed them.
void LifeCycle::Sync(Component& component) {
  Create(component);
  const bool active = component.ActiveInHierarchy();
  // Routines stop with the object, not with `_enabled`: a disabled component on an active object
  // keeps its own.
  if (!active && component._created) Scheduler::StopRoutines(component);
  const bool wanted = active && component._enabled;
  if (wanted == component._shown) return;
  // The flag changes before the step, so a step that refreshes its own component finds nothing
  // left to do.
  component._shown = wanted;
  // One hidden and shown again within a frame is still listed, and must not be entered twice.
  if (wanted && !std::exchange(component._listed, true)) TheState().listed.push_back(&component);
  if (wanted && !component._started) TheState().to_start = true;
  Run(component, wanted ? &Component::OnShow : &Component::OnHide);
}

void LifeCycle::Refresh(Component& component) {
  if (TheState().building > 0) {
    TheState().deferred.emplace_back(component);
  } else {
    Sync(component);
  }
}

void LifeCycle::Refresh(Object& object) {
  Defer([&] {
    for (Component* component : object.ComponentsBelow()) Refresh(*component);
  });
}

void LifeCycle::Defer(const std::function<void()>& build) {
  State& state = TheState();
  ++state.building;
  try {
    build();
  } catch (...) {
    --state.building;
    throw;
  }
  if (--state.building > 0) return;
  // Emptied first, since the steps below may defer more. Two passes let every queued component
  // that is active be created before the first of them is shown.
  const auto components = std::exchange(state.deferred, {});
  for (const auto& component : components) {
    if (component) Create(*component);
  }
  for (const auto& component : components) {
    if (component) Sync(*component);
  }
}

void LifeCycle::MarkDestroyed(Object& object) {
  object._destroyed = true;
  for (Object* child : object._children) MarkDestroyed(*child);
}

void LifeCycle::EndLifetimes(Object& object) {
  object.EndLifetime();
  for (auto& component : object._components) component->EndLifetime();
  for (Object* child : object._children) EndLifetimes(*child);
}

void LifeCycle::Destroy(Object& object) {
  if (object._destroyed) return;
  // Marking the whole branch first makes every Sync below hide its component, and makes a nested
  // Destroy in the branch return at once.
  MarkDestroyed(object);
  const auto components = object.ComponentsBelow();
  for (Component* component : components) Sync(*component);
  for (Component* component : components) {
    if (component->_created) Run(*component, &Component::OnDestroy);
  }
  // Only now do handles go empty, so OnHide and OnDestroy can still use them within the branch.
  EndLifetimes(object);
  object.Detach();
  TheState().destroyed.push_back(&object);
}

void LifeCycle::FreeDestroyed() {
  State& state = TheState();
  // Hidden components leave the list before the deletes below, or it would keep pointers to freed
  // memory.
  std::erase_if(state.listed, [](Component* component) { return !(component->_listed = component->_shown); });
  Scheduler::Sweep();
  for (Object* object : std::exchange(state.destroyed, {})) delete object;
}

std::vector<Component*> LifeCycle::InStartOrder(bool unstarted_only) {
  std::vector<Component*> components;
  for (Component* component : TheState().listed) {
    if (component->_shown && !(unstarted_only && component->_started)) components.push_back(component);
  }
  // The serial breaks ties by age: orders 0, 0 and -1 with serials 4, 9 and 12 run as 12, 4, 9.
  const auto order = [](Component* c) { return std::pair(c->StartOrder(), c->_serial); };
  std::sort(components.begin(), components.end(), [&](Component* a, Component* b) { return order(a) < order(b); });
  return components;
}

void LifeCycle::RunStarts() {
  // Most frames show nothing new, and need no walk over every component to find that out.
  if (!std::exchange(TheState().to_start, false)) return;
  // A start may show more components, which then start in the same frame.
  for (auto pending = InStartOrder(true); !pending.empty(); pending = InStartOrder(true)) {
    for (Component* component : pending) {
      // An earlier start may have hidden this one. It then stays unstarted, and showing it again
      // sets `to_start`.
      if (component->_shown && !std::exchange(component->_started, true)) Run(*component, &Component::OnStart);
    }
  }
}

void LifeCycle::RunOnStarted(StepMethod step, bool Component::*steps) {
  const auto& listed = TheState().listed;
  // By index, because a step that shows a component may grow the vector. The count is fixed first,
  // so those added now wait for the next pass.
  for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
    if (listed[i]->_shown && listed[i]->_started && listed[i]->*steps) Run(*listed[i], step);
  }
}

void LifeCycle::RunInStartOrder(StepMethod step) {
  for (Component* component : InStartOrder(false)) {
    if (component->_shown) Run(*component, step);
  }
}

}  // namespace engine
