#pragma once

namespace engine {

/// What holds for all sound at once: the pause that a video asks for, and the clock that clips play by.
class Audio {
 public:
  /// Every source keeps its place, and still counts as playing.
  static void SetPaused(bool paused);
  static bool IsPaused();
  /// Paused by SetPaused, or because the whole game is.
  static bool IsSilenced();
  /// Real time less the time spent paused. The time scale does not slow it.
  static double Time();
};

}  // namespace engine
