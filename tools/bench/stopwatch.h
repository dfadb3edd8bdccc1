#pragma once

#include <SDL.h>

#include <chrono>

namespace bench {

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

  /// OpenGL draws in threads of its own, so a frame is not over when it has been presented.
  double MillisecondsWhenDrawn() const {
    if (!SDL_GL_GetCurrentContext()) return Milliseconds();
#ifdef __EMSCRIPTEN__
    // A browser's glFinish only sends the commands on; reading a pixel back waits until they have all been drawn.
    using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
    constexpr unsigned kRgba = 0x1908, kUnsignedByte = 0x1401;
    unsigned char pixel[4];
    reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"))(0, 0, 1, 1, kRgba, kUnsignedByte, pixel);
#else
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
#endif
    return Milliseconds();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start = Clock::now();
};

}  // namespace bench
