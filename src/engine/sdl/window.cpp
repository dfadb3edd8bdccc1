#include "engine/sdl/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <iostream>
#endif

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"
#include "engine/sdl/sdl_display.h"
#include "engine/sdl/surface.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kTallestWindow = 1280, kTitleBarAllowance = 48;
#ifndef __EMSCRIPTEN__
// Signals reach SDL's queue only when it is polled, so even a paused game looks up now and then.
constexpr int kPausedPollMilliseconds = 250;
#endif

void StartVideo() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // SDL falls back on a driver that shows nothing; that is only right when it was asked for.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  if (!started || ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER"))) {
    throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
}

[[maybe_unused]] void SetIcon(SDL_Window* window, const std::string& picture) {
  const auto texture = Texture::Named(picture);
  auto image = texture ? texture->Pixels() : std::nullopt;
  if (!image) return;
  const Surface icon(SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                                        4 * image->width, SDL_PIXELFORMAT_RGBA32),
                     &SDL_FreeSurface);
  SDL_SetWindowIcon(window, icon.get());
}

/// Turns SDL's events into the engine's input, pause, resume and quit.
class EventPump {
 public:
  explicit EventPump(const SdlDisplay& display) : _display(display) {}

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return FrameLoop::RequestQuit();
      case SDL_WINDOWEVENT:
        return WindowChanged(event.window.event);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return Mouse(event.button.state ? TouchPhase::Down : TouchPhase::Up, {event.button.x, event.button.y});
      case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK) Mouse(TouchPhase::Move, {event.motion.x, event.motion.y});
        return;
      case SDL_FINGERDOWN:
        return Finger(TouchPhase::Down, event.tfinger);
      case SDL_FINGERMOTION:
        return Finger(TouchPhase::Move, event.tfinger);
      case SDL_FINGERUP:
        return Finger(TouchPhase::Up, event.tfinger);
      case SDL_KEYDOWN:
        return KeyDown(event.key);
      case SDL_TEXTINPUT:
        return Input::QueueText(event.text.text);
    }
  }

 private:
  static void WindowChanged(Uint8 change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) FrameLoop::Pause();
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) FrameLoop::Resume();
  }

  static void KeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE) Input::QueueKey(Key::Backspace);
    if (key.repeat) return;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) Input::QueueKey(Key::Back);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::QueueKey(Key::Enter);
  }

  void Mouse(TouchPhase phase, Vec2 at) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_display.NativeWindow(), &width, &height);
    Input::QueueTouch(0, phase, _display.ScreenPointAt(at / Vec2(width, height)));
  }

  // Each finger takes the lowest free number for as long as it is down.
  void Finger(TouchPhase phase, const SDL_TouchFingerEvent& touch) {
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto slot = std::find(_fingers.begin(), _fingers.end(), std::optional(touch.fingerId));
    if (slot == _fingers.end() && phase == TouchPhase::Down) slot = std::find(_fingers.begin(), slot, std::nullopt);
    if (slot == _fingers.end()) return;
    *slot = phase == TouchPhase::Up ? std::nullopt : std::optional(touch.fingerId);
    Input::QueueTouch(static_cast<int>(slot - _fingers.begin()), phase, _display.ScreenPointAt({touch.x, touch.y}));
  }

  const SdlDisplay& _display;
  std::array<std::optional<SDL_FingerID>, 10> _fingers;
};

}  // namespace

Window::Window(const std::string& title, const std::string& icon_picture) {
  StartVideo();
  SDL_Rect usable{0, 0, 0, static_cast<int>(kScreenSize.y)};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::clamp(usable.h - kTitleBarAllowance, 320, kTallestWindow) / 16 * 16;
  _display = std::make_unique<SdlDisplay>(title, height * 9 / 16, height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(_display->NativeWindow(), 180, 320);
#ifdef __EMSCRIPTEN__
  // A page's icon is its own (web/index.html): reading the picture would only hold up the first frame.
  (void)icon_picture;
#else
  SetIcon(_display->NativeWindow(), icon_picture);
#endif
}

Window::~Window() {
  _display.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

#ifdef __EMSCRIPTEN__

namespace {

/// A page must give its thread back to the browser after each frame, so the browser calls for each one.
struct BrowserLoop {
  SdlDisplay& display;
  EventPump pump;
  SteadyClock::time_point last_frame = SteadyClock::now();

  static void Frame(void* self) { static_cast<BrowserLoop*>(self)->Next(); }

  void Next() {
    try {
      SDL_Event event;
      while (SDL_PollEvent(&event)) pump.Handle(event);
      const auto now = SteadyClock::now();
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
      PicturesAhead::Step();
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
  // The loop outlives Run: it returns to the browser by unwinding out of main, which leaves main's window, sound and
  // game as they are.
  static BrowserLoop loop{*_display, EventPump(*_display)};
  emscripten_set_main_loop_arg(&BrowserLoop::Frame, &loop, 0, true);
}

#else

void Window::Run() {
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

#endif

}  // namespace engine
