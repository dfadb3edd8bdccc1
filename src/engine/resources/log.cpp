/*
 * Sends each line to one sink, which prints it to standard error and hands it to the listener, if
 * one is set. Errors are counted too, and Guard turns a thrown std::exception into a logged error
 * and a false result.
 */
#include "engine/resources/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct Sink {
  std::mutex mutex;
  std::function<void(std::string_view)> listener;
};

Sink& TheSink() {
  static Sink& sink = *new Sink;
  return sink;
}

std::atomic<int> errors = 0;

void Write(const char* prefix, std::string_view line, bool print) {
  // Held while the listener runs, so lines reach it one at a time. A listener must not log or call
  // Listen itself, because this mutex cannot be locked twice by one thread.
  const std::lock_guard lock(TheSink().mutex);
  if (print) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  if (TheSink().listener) TheSink().listener(line);
}

}  // namespace

void Log::Debug(std::string_view line) {
  // Read once, at the first Debug call.
  static const bool verbose = std::getenv("TOLLIMO_VERBOSE") != nullptr;
  Write("", line, verbose);
}

void Log::Warning(std::string_view line) { Write("", line, true); }

void Log::Error(std::string_view line) {
  ++errors;
  Write("error: ", line, true);
}

int Log::ErrorCount() { return errors; }

void Log::Listen(std::function<void(std::string_view)> listener) {
  const std::lock_guard lock(TheSink().mutex);
  TheSink().listener = std::move(listener);
}

bool Guard(std::string_view who, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Error("[" + std::string(who) + "] " + error.what());
    return false;
  }
}

}  // namespace engine
