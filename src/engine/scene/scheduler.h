#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Inside the engine: the pending delayed calls and running routines of all components.
class Scheduler {
 public:
  /// A period of 0 calls once.
  static void AddCall(Component& owner, std::string name, float delay, float period, std::function<void()> call);
  static void CancelCalls(const Component& owner, std::optional<std::string_view> name = {});
  static bool HasCall(const Component& owner, std::string_view name);
  static void RunCalls();

  static void StartRoutine(Component& owner, std::string name, Routine routine);
  static void StopRoutines(const Component& owner, std::optional<std::string_view> name = {});
  static void RunRoutines(bool at_end_of_frame);

  /// Frees what has ended. Never called from inside a routine.
  static void Sweep();
};

}  // namespace engine
