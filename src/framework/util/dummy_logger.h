#pragma once

#include <exception>
#include <string_view>

namespace tollimo {

/// The logger of release builds: it accepts every message, with the object that it is about, and discards it.
struct DummyLogger {
  static constexpr char DUMMY_LOGGER_FLAG[] = "ENABLE_DUMMY_LOGGER";

  static void Log(std::string_view, const void* = nullptr) {}
  static void LogWarning(std::string_view, const void* = nullptr) {}
  static void LogError(std::string_view, const void* = nullptr) {}
  static void LogException(const std::exception&, const void* = nullptr) {}
};

}  // namespace tollimo
