#include <chrono>
#include <thread>
#include <utility>

#include "engine/render/pictures_ahead.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/sdl/event_pump.h"
#include "engine/sdl/window.h"
#include "engine/sdl/window_display.h"

namespace engine {
namespace {

// Signals reach SDL's queue only when it is polled, so even a paused game looks up now and then.
constexpr int kPausedPollMilliseconds = 250;

}  // namespace

void Window::Run() {
  using SteadyClock = std::chrono::steady_clock;
  EventPump pump(*_display);
  auto last_frame = SteadyClock::now();
  bool shown = false;
  while (!FrameLoop::IsQuitRequested()) {
    const bool was_paused = FrameLoop::IsPaused();
    SDL_Event event;
    if (was_paused && SDL_WaitEventTimeout(&event, kPausedPollMilliseconds)) pump.Handle(event);
    while (SDL_PollEvent(&event)) pump.Handle(event);

    const auto now = SteadyClock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(last_frame, now);
    if (was_paused || FrameLoop::IsPaused()) continue;
    FrameLoop::Step(elapsed.count());
    Renderer::DrawFrame();
    if (!std::exchange(shown, true)) {
      // The first frame reads every picture that it shows, which takes a while: a window opened before it would stay
      // black meanwhile. It opens now, and the same frame is drawn again at once, from the pictures already read.
      SDL_ShowWindow(_display->NativeWindow());
      Renderer::DrawFrame();
    }
    _display->Present();
    PicturesAhead::Step();
    std::this_thread::sleep_until(now + std::chrono::nanoseconds(1'000'000'000 / FrameLoop::TargetFrameRate()));
  }
  FrameLoop::Quit();
}

}  // namespace engine
