/*
 * Translates SDL events into queued touches, keys and text, and into pause, resume and quit
 * requests. The left mouse button and fingers on a touch screen share one path: both give their
 * position as a share of the window, which the display turns into a screen point.
 */
#include "engine/sdl/event_pump.h"

#include <algorithm>

#include "engine/scene/frame_loop.h"
#include "engine/sdl/window_display.h"

namespace engine {

void EventPump::Handle(const SDL_Event& event) {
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
      // Movement counts only while the left button is held, as a finger moves only while it is
      // down.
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

void EventPump::WindowChanged(Uint8 change) {
  if (change == SDL_WINDOWEVENT_MINIMIZED) FrameLoop::Pause();
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) FrameLoop::Resume();
}

void EventPump::KeyDown(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Comes before the check for repeats, so holding Backspace goes on deleting, while Back and
  // Enter count once for each press.
  if (code == SDLK_BACKSPACE) Input::QueueKey(Key::Backspace);
  if (key.repeat) return;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) Input::QueueKey(Key::Back);
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::QueueKey(Key::Enter);
}

void EventPump::Mouse(TouchPhase phase, Vec2 at) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(_display.NativeWindow(), &width, &height);
  // The mouse is touch 0. In a window of 400 x 800, a click at (100, 200) becomes the share (0.25,
  // 0.25).
  Input::QueueTouch(0, phase, _display.ScreenPointAt(at / Vec2(width, height)));
}

// Each finger takes the lowest free number for as long as it is down.
void EventPump::Finger(TouchPhase phase, const SDL_TouchFingerEvent& touch) {
  // A trackpad's fingers are left out, since their positions are on the pad and not on the window.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  auto slot = std::find(_fingers.begin(), _fingers.end(), std::optional(touch.fingerId));
  // With fingers 0 and 1 down, lifting the first frees 0 for the next finger, and the other stays
  // 1.
  if (slot == _fingers.end() && phase == TouchPhase::Down) slot = std::find(_fingers.begin(), slot, std::nullopt);
  // An eleventh finger finds no free place, so its moves and its release are ignored as well.
  if (slot == _fingers.end()) return;
  *slot = phase == TouchPhase::Up ? std::nullopt : std::optional(touch.fingerId);
  // The number comes from the slot's position, which still holds after a release has emptied the
  // slot.
  Input::QueueTouch(static_cast<int>(slot - _fingers.begin()), phase, _display.ScreenPointAt({touch.x, touch.y}));
}

}  // namespace engine
