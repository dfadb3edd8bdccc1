#pragma once

#include <SDL.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/camera.h"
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

 protected:
  // The blur behind the bars is a copy of the canvas this few pixels wide, stretched: the room's colours, no shapes.
  static constexpr int kBlurWidth = 24;
  // The bars are a little darker than the canvas, so that the eye stays on the game.
  static constexpr Uint8 kBarBrightness = 190;

  /// Left, right, above and below the canvas, in a window of `output` pixels: the canvas itself is drawn over the
  /// rest, and would hide it anyway.
  static std::array<SDL_Rect, 4> Bars(const SDL_Rect& canvas, Vec2 output) {
    const int width = static_cast<int>(output.x), height = static_cast<int>(output.y);
    return {{{0, 0, canvas.x, height},
             {canvas.x + canvas.w, 0, width - canvas.x - canvas.w, height},
             {canvas.x, 0, canvas.w, canvas.y},
             {canvas.x, canvas.y + canvas.h, canvas.w, height - canvas.y - canvas.h}}};
  }
  /// Where an area in screen points lies in the window's pixels, the canvas's top left at `corner`.
  static SDL_FRect Onto(const Rect& screen, Vec2 corner, float scale) {
    return SDL_FRect{corner.x + screen.min.x * scale, corner.y + (kScreenSize.y - screen.max.y) * scale,
                     screen.Size().x * scale, screen.Size().y * scale};
  }
  /// The window's whole pixels that an area touches.
  static SDL_Rect Touched(const SDL_FRect& area) {
    return SDL_Rect{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                    static_cast<int>(std::ceil(area.x + area.w) - std::floor(area.x)),
                    static_cast<int>(std::ceil(area.y + area.h) - std::floor(area.y))};
  }
};

}  // namespace engine
