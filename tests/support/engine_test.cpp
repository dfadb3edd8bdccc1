/*
 * Gives each test a fresh data folder, a virtual calendar, a seeded random generator and a
 * captured log, and steps frames by hand. The destructor fails a test whose count of logged errors
 * differs from the expected one.
 */
#include "support/engine_test.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

EngineTest::EngineTest() : _expected_errors(engine::Log::ErrorCount()) {
  std::string pattern = std::filesystem::temp_directory_path() / "tollimo-test-XXXXXX";
  // mkdtemp replaces the six X in the buffer itself, which is why the pattern is a writable
  // string.
  _folder = mkdtemp(pattern.data());
  engine::Resources::SetDataFolder(_folder);
  engine::Clock::UseVirtualCalendar(kStartUtc);
  engine::Random::Seed(1);
  // The lock is needed because lines may be logged from other threads.
  engine::Log::Listen([this](std::string_view line) {
    const std::lock_guard lock(_log_lock);
    _log.append(line).push_back('\n');
  });
}

EngineTest::~EngineTest() {
  EXPECT_EQ(engine::Log::ErrorCount(), _expected_errors) << "errors in the log";
  // The listener holds `this`, so it is taken off before the members go.
  engine::Log::Listen({});
  std::error_code ignored;
  std::filesystem::remove_all(_folder, ignored);
}

// Root passes over file permissions, so tests of unreadable files would prove nothing. Dropping
// these capabilities from the effective set makes the calling thread obey them.
void EngineTest::ObeyPermissions() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
  }
  ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
}

std::string EngineTest::LogText() const {
  const std::lock_guard lock(_log_lock);
  return _log;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine::FrameLoop::Step(kFrame);
}

// Rounding keeps a quotient such as 17.9999 from losing a frame.
void EngineTest::RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited >= seconds) return false;
    RunFrames();
  }
  return true;
}

// Sleeps in real time so that other threads can get on; only the pauses are counted, so the wait
// can last longer than `seconds`.
bool EngineTest::AwaitReally(const std::function<bool()>& condition, double seconds) {
  constexpr double kPause = 0.002;
  for (double waited = 0; !condition(); waited += kPause) {
    if (waited >= seconds) return false;
    std::this_thread::sleep_for(std::chrono::duration<double>(kPause));
    engine::FrameLoop::Step(kPause);
  }
  return true;
}
