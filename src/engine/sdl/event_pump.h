#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "engine/input/input.h"
#include "engine/math.h"

namespace engine {

class WindowDisplay;

/// Turns SDL's events into the engine's input, pause, resume and quit, for the loop of each target.
class EventPump {
 public:
  explicit EventPump(const WindowDisplay& display) : _display(display) {}

  void Handle(const SDL_Event& event);

 private:
  static void WindowChanged(Uint8 change);
  static void KeyDown(const SDL_KeyboardEvent& key);
  void Mouse(TouchPhase phase, Vec2 at) const;
  void Finger(TouchPhase phase, const SDL_TouchFingerEvent& touch);

  const WindowDisplay& _display;
  std::array<std::optional<SDL_FingerID>, 10> _fingers;
};

}  // namespace engine
