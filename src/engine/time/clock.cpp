#include "engine/time/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {
namespace {

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

// The calendar may be read from any thread. Only the main thread moves it, so a load and a store move it as well as
// an atomic addition would.
std::atomic<double> real_time = 0, skipped = 0;
double game_time = 0;
float game_delta = 0, real_delta = 0, time_scale = 1;
long frames = 0;
std::optional<double> virtual_utc;
int virtual_offset = 0;

}  // namespace

double Clock::Time() { return game_time; }
float Clock::DeltaTime() { return game_delta; }
float Clock::TimeScale() { return time_scale; }
void Clock::SetTimeScale(float scale) { time_scale = std::max(0.f, scale); }
double Clock::RealTime() { return real_time; }
float Clock::RealDeltaTime() { return real_delta; }
long Clock::FrameCount() { return frames; }

double Clock::UtcNow() {
  if (virtual_utc) return *virtual_utc + real_time + skipped;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + skipped;
}

std::int64_t Clock::UtcSeconds() { return static_cast<std::int64_t>(std::floor(UtcNow() + kTimeTolerance)); }

std::int64_t Clock::LocalSeconds() { return UtcSeconds() + UtcOffset(); }

int Clock::UtcOffset() {
  if (virtual_utc) return virtual_offset;
  const std::time_t now = UtcSeconds();
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::UseVirtualCalendar(double utc, int utc_offset) {
  virtual_utc = utc - real_time;
  virtual_offset = utc_offset;
  skipped = 0;
}

void Clock::Skip(double seconds) { skipped = skipped + seconds; }

void Clock::Advance(double real_seconds) {
  const double game_seconds = std::min(real_seconds, kLongestFrame) * time_scale;
  ++frames;
  real_time = real_time + real_seconds;
  game_time += game_seconds;
  real_delta = static_cast<float>(real_seconds);
  game_delta = static_cast<float>(game_seconds);
}

}  // namespace engine
