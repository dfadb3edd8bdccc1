/*
 * Passes a component's requests on: activity to its object, changes of the enabled flag to
 * LifeCycle, and delayed calls and routines to Scheduler. Each Scheduler call names this
 * component, so that cancelling, stopping and asking concern its own entries.
 */
#include "engine/scene/component.h"

#include "engine/scene/life_cycle.h"
#include "engine/scene/scheduler.h"

namespace engine {

// The constructor is in object.cpp, beside Object::Add's other half.

Component::~Component() = default;

void Component::SetActive(bool active) { _object->SetActive(active); }
bool Component::ActiveSelf() const { return _object->ActiveSelf(); }
bool Component::ActiveInHierarchy() const { return _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again must not reach LifeCycle as a change.
  if (enabled == _enabled) return;
  _enabled = enabled;
  // Before adoption only the flag is kept.
  if (_adopted) LifeCycle::Refresh(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  // One-off and repeating calls share AddCall; a one-off call passes 0 as its period.
  Scheduler::AddCall(*this, std::move(name), delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float period, std::function<void()> call) {
  Scheduler::AddCall(*this, std::move(name), delay, period, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Scheduler::CancelCalls(*this, name); }
void Component::CancelInvoke() { Scheduler::CancelCalls(*this); }
bool Component::IsInvoking(std::string_view name) const { return Scheduler::HasCall(*this, name); }

void Component::StartRoutine(std::string name, Routine routine) {
  Scheduler::StartRoutine(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Scheduler::StopRoutines(*this, name); }
void Component::StopAllRoutines() { Scheduler::StopRoutines(*this); }

}  // namespace engine
