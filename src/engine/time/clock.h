#pragma once

#include <cstdint>

namespace engine {

/// Moments closer than this are the same: six frames of 1/60 s must reach a wait of 0.1f.
inline constexpr double kTimeTolerance = 1e-5;

/// The one source of time. Nothing else reads the system's clock, so that a test can live through a day at once.
class Clock {
 public:
  /// Game time: seconds since launch, slowed or stopped by the time scale.
  static double Time();
  static float DeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);

  /// Seconds that the game has been running unpaused, whatever the time scale.
  static double RealTime();
  static float RealDeltaTime();
  static long FrameCount();

  /// Seconds since 1970.
  static double UtcNow();
  static std::int64_t UtcSeconds();
  /// What the device's wall clock shows, read as if it were UTC.
  static std::int64_t LocalSeconds();
  /// Seconds east of Greenwich.
  static int UtcOffset();

  /// From now on the calendar starts at this moment, and moves only with the frames and with Skip.
  static void UseVirtualCalendar(double utc, int utc_offset = 0);
  /// Moves the calendar alone, forwards or back.
  static void Skip(double seconds);

  /// Called by the frame loop.
  static void Advance(double real_seconds);
};

}  // namespace engine
