#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace tollimo {

/// Lets other threads have work done on the main thread: queued actions run there in order, one in each frame.
/// All but `Initialize` may be called from any thread.
class Dispatcher {
 public:
  using Action = std::function<void()>;

  /// Later calls do nothing.
  static void Initialize();
  /// Logs and throws std::logic_error before `Initialize`.
  static Dispatcher& Instance();

  void ToMainThread(Action action);
  void ToMainThreadAfterDelay(int seconds, Action action);
  void LaunchRoutine(engine::Routine routine);
  /// On a thread of its own on the desktop (native/); in a page, which has one thread, in a later frame (web/).
  void ToBackgroundThread(Action action);

 private:
  class Pump;

  Dispatcher();
  void RunNext();

  // The queue is kept apart from its scene component, which goes at quit while other threads may still be calling.
  engine::Handle<Pump> _pump;
  std::mutex _lock;
  std::deque<Action> _q;
  /// The desktop's threads; a page's stays empty.
  std::vector<std::future<void>> _background;
};

}  // namespace tollimo
