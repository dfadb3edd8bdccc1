#include <emscripten.h>

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "engine/render/pictures_ahead.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/sdl/event_pump.h"
#include "engine/sdl/window.h"
#include "engine/sdl/window_display.h"

namespace engine {
namespace {

/// A page must give its thread back to the browser after each frame, so the browser calls for each one.
struct BrowserLoop {
  using SteadyClock = std::chrono::steady_clock;

  WindowDisplay& display;
  EventPump pump;
  SteadyClock::time_point last_frame = SteadyClock::now();

  static void Frame(void* self) { static_cast<BrowserLoop*>(self)->Next(); }

  void Next() {
    try {
      const auto now = SteadyClock::now();
      SDL_Event event;
      while (SDL_PollEvent(&event)) pump.Handle(event);
      const std::chrono::duration<double> elapsed = now - std::exchange(last_frame, now);
      if (FrameLoop::IsQuitRequested()) {
        // A page cannot close its tab: the game ends, and the last picture stays.
        emscripten_cancel_main_loop();
        FrameLoop::Quit();
        return;
      }
      // A hidden page gets few frames or none, and a paused game draws nothing in them.
      if (FrameLoop::IsPaused()) return;
      FrameLoop::Step(elapsed.count());
      Renderer::DrawFrame();
      display.Present();
      // Reading ahead fills what the frame leaves of its time at the game's rate. The browser's drawing process starts
      // on what the frame drew only once this task has ended (a flush here starts nothing sooner), so what is read now
      // holds the frame back by as long, and is at most a slice.
      const std::chrono::duration<double> taken = SteadyClock::now() - now;
      PicturesAhead::StepAfter(1.0 / FrameLoop::TargetFrameRate(), taken.count());
    } catch (const std::exception& error) {
      // What a step, a delayed call or a routine throws was logged inside the step, which went on; what reaches here
      // would have ended the desktop's program, and ends the page's as well: the page shows the last line logged.
      emscripten_cancel_main_loop();
      std::cerr << "tollimo: " << error.what() << '\n';
      emscripten_force_exit(1);
    }
  }
};

}  // namespace

void Window::Run() {
  // The loop outlives Run: it returns to the browser by unwinding out of main, as a C++ exception would, so what its
  // frames use outlives main's stack.
  static BrowserLoop loop{*_display, EventPump(*_display)};
  emscripten_set_main_loop_arg(&BrowserLoop::Frame, &loop, 0, true);
}

}  // namespace engine
