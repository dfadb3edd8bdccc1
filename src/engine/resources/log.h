#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace engine {

/// The log, on standard error. Lines may be written from any thread.
class Log {
 public:
  /// For developers: printed only when the environment sets TOLLIMO_VERBOSE.
  static void Debug(std::string_view line);
  /// Something that whoever runs the game should know, though the game copes with it.
  static void Warning(std::string_view line);
  /// A defect in the game or its assets. Tests and playthroughs fail on one.
  static void Error(std::string_view line);

  static int ErrorCount();
  /// Hands every line, of all three kinds, to a listener as well. Pass nothing to stop.
  static void Listen(std::function<void(std::string_view)> listener);
};

/// Runs `work`, and logs what it throws as an error of `who`. Returns whether it ended normally.
bool Guard(std::string_view who, const std::function<void()>& work);

}  // namespace engine
