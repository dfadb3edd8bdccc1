/*
 * Runs coroutines that wait across frames. Whoever drives a routine asks whether its wait is over
 * and then calls Step, which reaches the innermost awaited routine first and resumes the outer one
 * once that has ended.
 */
#include "engine/scene/routine.h"

#include <utility>

#include "engine/time/clock.h"

namespace engine {

Wait NextFrame() {
  return Until([] { return true; });
}

Wait Seconds(float seconds) {
  return Until([due = Clock::Time() + seconds - kTimeTolerance] { return Clock::Time() >= due; });
}

Wait Until(std::function<bool()> condition) {
  return {[condition = std::move(condition), frame = Clock::FrameCount()] {
    // The frame check comes first, so even a condition that already holds waits for a later frame.
    return Clock::FrameCount() > frame && Clock::TimeScale() > 0 && condition();
  }};
}

Wait RealSeconds(float seconds) {
  return {[due = Clock::RealTime() + seconds - kTimeTolerance, frame = Clock::FrameCount()] {
    return Clock::FrameCount() > frame && Clock::RealTime() >= due;
  }};
}

Wait EndOfFrame() {
  return {[] { return true; }, true};
}

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old coroutine goes to the other routine, whose destructor frees it.
  std::swap(_frame, other._frame);
  return *this;
}

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

bool Routine::Done() const { return !_frame || _frame.done(); }

const Wait* Routine::CurrentWait() const {
  if (Done()) return nullptr;
  const promise_type& state = _frame.promise();
  return state.inner.Done() ? &state.wait : state.inner.CurrentWait();
}

bool Routine::IsWaiting() const {
  const Wait* wait = CurrentWait();
  // A routine not yet stepped has no condition, and does not count as waiting.
  return wait && wait->is_over && !wait->is_over();
}

bool Routine::IsWaitingForEndOfFrame() const {
  const Wait* wait = CurrentWait();
  return wait && wait->for_end_of_frame;
}

void Routine::Step() {
  if (Done()) return;
  promise_type& state = _frame.promise();
  if (!state.inner.Done()) {
    state.inner.Step();
    // When the inner routine ends, the outer one goes on in the same step.
    if (!state.inner.Done()) return;
  }
  _frame.resume();
  if (state.error) std::rethrow_exception(std::exchange(state.error, {}));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& next) {
  wait = next;
  return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& routine) {
  inner = std::move(routine);
  // Runs the inner routine's first stretch now. If it ends without waiting, the outer one does not
  // suspend.
  inner.Step();
  return {inner.Done()};
}

}  // namespace engine
