/*
 * Keeps delayed calls and running routines in two lists, each entry tied to its owning component
 * by a handle. Ending an entry, whether it finishes, fails or is cancelled, just clears that
 * handle; the loops pass over such entries until Sweep erases them. Calls follow the game clock
 * and stop at a time scale of zero, while routines decide for themselves whether they are still
 * waiting.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <list>

#include "engine/scene/life_cycle.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

struct Entry {
  Handle<Component> owner;
  std::string name;

  // Without a wanted name, any entry of the component matches.
  bool Matches(const Component& component, std::optional<std::string_view> wanted) const {
    return owner.Get() == &component && (!wanted || name == *wanted);
  }
};

struct Call : Entry {
  double due, period;
  long frame;
  std::function<void()> call;
};

struct Running : Entry {
  Routine routine;
};

// Lists, so that an entry stays where it is while it runs and adds others. One that has ended loses its owner.
std::list<Call>& Calls() {
  // Never deleted, so the list outlives other statics at exit.
  static auto& calls = *new std::list<Call>;
  return calls;
}

std::list<Running>& Routines() {
  static auto& routines = *new std::list<Running>;
  return routines;
}

template <class List>
void End(List& entries, const Component& owner, std::optional<std::string_view> name) {
  for (Entry& entry : entries) {
    if (entry.Matches(owner, name)) entry.owner = nullptr;
  }
}

Call* NextDueCall() {
  Call* next = nullptr;
  for (Call& call : Calls()) {
    // A call added in this frame waits for a later one, so a call that adds itself again with no
    // delay cannot keep RunCalls looping.
    const bool due = call.owner && call.frame < Clock::FrameCount() && call.due <= Clock::Time() + kTimeTolerance;
    // The earliest goes first; those due within the tolerance of each other keep the order in
    // which they were added.
    if (due && (!next || call.due < next->due - kTimeTolerance)) next = &call;
  }
  return next;
}

void Advance(Running& running, bool only_if_ready) {
  const bool went_well = LifeCycle::Guarded(*running.owner, [&] {
    if (!only_if_ready || !running.routine.IsWaiting()) running.routine.Step();
  });
  // After a failure the routine is not stepped again.
  if (!went_well || running.routine.Done()) running.owner = nullptr;
}

}  // namespace

void Scheduler::AddCall(Component& owner, std::string name, float delay, float period, std::function<void()> call) {
  Calls().push_back(
      {{owner, std::move(name)}, Clock::Time() + std::max(0.f, delay), period, Clock::FrameCount(), std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) { End(Calls(), owner, name); }

bool Scheduler::HasCall(const Component& owner, std::string_view name) {
  return std::any_of(Calls().begin(), Calls().end(), [&](const Call& call) { return call.Matches(owner, name); });
}

void Scheduler::RunCalls() {
  // Asked again before each call, since one may stop time and so hold back the rest.
  while (Clock::TimeScale() > 0) {
    Call* next = NextDueCall();
    if (!next) return;
    const Component& owner = *next->owner;
    // A repeating call that is still due comes round again, and so catches up within the frame.
    if (next->period > 0) {
      // Moved on before the call runs, so that the call can cancel itself. Due at 1.0 with a
      // period of 0.5, it runs three times at time 2.1 and is next due at 2.5.
      next->due += next->period;
    } else {
      next->owner = nullptr;
    }
    LifeCycle::Guarded(owner, next->call);
  }
}

void Scheduler::StartRoutine(Component& owner, std::string name, Routine routine) {
  if (!owner.ActiveInHierarchy()) return;
  Routines().push_back({{owner, std::move(name)}, std::move(routine)});
  // The first step runs at once, inside StartRoutine.
  Advance(Routines().back(), false);
}

void Scheduler::StopRoutines(const Component& owner, std::optional<std::string_view> name) {
  End(Routines(), owner, name);
}

void Scheduler::RunRoutines(bool at_end_of_frame) {
  // Routines started during this pass join the end of the list, and are reached by it too.
  for (Running& running : Routines()) {
    if (running.owner && running.routine.IsWaitingForEndOfFrame() == at_end_of_frame) Advance(running, true);
  }
}

void Scheduler::Sweep() {
  const auto ended = [](const Entry& entry) { return !entry.owner; };
  Calls().remove_if(ended);
  Routines().remove_if(ended);
}

}  // namespace engine
