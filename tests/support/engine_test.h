#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

/// The base of every test that needs the engine: an empty data folder of its own, a virtual calendar, seeded chance and
/// a record of the log. The test fails if an error was logged that it did not expect.
class EngineTest : public testing::Test {
 protected:
  /// Wednesday 2025-01-15, 12:00 UTC.
  static constexpr long kStartUtc = 1736942400;
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  static void RunFrames(int count = 1);
  static void RunFor(double seconds);
  /// Runs frames until the condition holds, for at most so much virtual time.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
  /// For what happens outside the frame loop, such as a reply from a server: each frame lasts as long as it really
  /// took, so that no time-out is reached early.
  [[nodiscard]] static bool AwaitReally(const std::function<bool()>& condition, double seconds = 30);

  /// Gives up root's way past the permissions of files, for this thread, so that a test can make a file unreadable.
  static void ObeyPermissions();

  void ExpectErrors(int count) { _expected_errors += count; }
  const std::filesystem::path& DataFolder() const { return _folder; }
  /// Every line so far, debug lines too.
  std::string LogText() const;

 private:
  std::filesystem::path _folder;
  /// Other threads write lines too.
  mutable std::mutex _log_lock;
  std::string _log;
  int _expected_errors;
};
