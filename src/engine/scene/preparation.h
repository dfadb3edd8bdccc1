#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// One thing that a scene needs read or made before it is built. Most are done in one call. A long one, such as a
/// document of megabytes, is called again in each frame until it says that it is done, and is told when the time of
/// its frame is up.
class Preparation {
 public:
  using Until = std::chrono::steady_clock::time_point;

  template <class Once>
  requires std::is_invocable_r_v<void, Once&> Preparation(Once once)
      : _step([once = std::move(once)](Until) mutable {
          once();
          return true;
        }) {}
  template <class Step>
  requires std::is_invocable_r_v<bool, Step&, Until> Preparation(Step step) : _step(std::move(step)) {}

  /// True once it is done.
  bool operator()(Until until) const { return _step(until); }

 private:
  std::function<bool(Until)> _step;
};

}  // namespace engine
