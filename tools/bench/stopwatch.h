#pragma once

#include <SDL.h>

#include <chrono>

namespace bench {

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

  /// OpenGL draws in threads of its own, so a frame is not over when it has been presented.
  double MillisecondsWhenDrawn() const {
    if (SDL_GL_GetCurrentContext()) reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    return Milliseconds();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start = Clock::now();
};

}  // namespace bench
