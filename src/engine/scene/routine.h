#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/coroutine.h"

namespace engine {

/// What a routine can `co_await`. Every wait lasts at least until the next time its routine is looked at.
struct Wait {
  std::function<bool()> is_over;
  bool for_end_of_frame = false;
};

// These three stand still while the time scale is 0.
Wait NextFrame();
Wait Seconds(float seconds);
/// Capture only pointers and numbers in the condition: g++ 12 destroys a lambda inside a co_await twice.
Wait Until(std::function<bool()> condition);

Wait RealSeconds(float seconds);
/// After all of this frame's work, when the scene is as it will be drawn.
Wait EndOfFrame();

/// Work that waits across frames, written as a coroutine. It does nothing until it is given to
/// Component::StartRoutine, awaited by another routine, or stepped by hand. Take its parameters by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool Done() const;
  /// Whether the wait that it stands in is not over yet.
  bool IsWaiting() const;
  bool IsWaitingForEndOfFrame() const;
  /// Runs it to its next wait or its end, whether or not the current wait is over. Passes on what it throws.
  void Step();

 private:
  explicit Routine(coro::coroutine_handle<promise_type> frame) : _frame(frame) {}
  const Wait* CurrentWait() const;
  coro::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
  struct Pause {
    bool skipped;
    bool await_ready() const { return skipped; }
    void await_suspend(coro::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
  coro::suspend_always initial_suspend() { return {}; }
  coro::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
  Pause await_transform(const Wait& next);
  Pause await_transform(Routine&& routine);

  Wait wait;
  Routine inner;
  std::exception_ptr error;
};

}  // namespace engine
