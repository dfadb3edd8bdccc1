#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/display.h"

namespace engine {

/// The game's window as the engine draws into it, with the canvas letterboxed inside. It is Display::Current while it
/// exists. Where the window is not of the canvas's shape, the bars beside the canvas show what goes on past it
/// (DrawAround), and where nothing does, the canvas's own picture, blurred and dimmed. The desktop draws through SDL's
/// renderer (native/), a browser straight through its WebGL context (web/), which pays for every call it is sent.
class WindowDisplay : public Display {
 public:
  /// SDL's video must be running. Throws when no window or drawing context can be had.
  static std::unique_ptr<WindowDisplay> Open(const std::string& title, int width, int height, Uint32 window_flags);
  /// Whether the current display is the hidden one that Display::UseOffscreen made, and no window of the game's.
  static bool IsOffscreen();

  virtual SDL_Window* NativeWindow() const = 0;
  /// The screen point under a place in the window, given from 0 to 1 from its top left.
  virtual Vec2 ScreenPointAt(Vec2 share) const = 0;
};

}  // namespace engine
