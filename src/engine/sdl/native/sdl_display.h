#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/window_display.h"

namespace engine {

/// An SDL window and its renderer.
class SdlDisplay final : public WindowDisplay {
 public:
  /// SDL's video must be running. Throws when no window or renderer can be had.
  SdlDisplay(const std::string& title, int width, int height, Uint32 window_flags);
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;
  ~SdlDisplay() override;

  SDL_Window* NativeWindow() const override { return _window; }
  Vec2 ScreenPointAt(Vec2 share) const override;

  float Scale() const override { return _scale; }
  std::unique_ptr<DeviceTexture> Upload(const Image& image) override;
  std::unique_ptr<DeviceTexture> Unfilled(int width, int height) override;
  void Update(DeviceTexture* texture, const Image& image, int left, int top) override;
  void BeginFrame() override;
  void DrawQuads(DeviceTexture* texture, std::span<const Vertex> vertices, const Rect& clip, bool solid) override;
  void DrawAround(DeviceTexture* texture, const Rect& window, const Rect& screen, Color tint) override;
  bool HasRoomAround() const override { return _barred; }
  Image ReadPixels() override;
  Image ReadArea(const Rect& screen) override;
  std::unique_ptr<DeviceTexture> Keep(const Rect& screen) override;
  void Present() override;

 private:
  void MeasureWindow();
  /// Makes the textures that a window with bars draws through, at the canvas's size; false where it cannot.
  bool PrepareBars();
  void DrawBars();
  /// What goes on past the canvas, in the bars only.
  void DrawArounds();
  SDL_FPoint ToPixels(Vec2 screen) const;
  SDL_Rect ToPixels(const Rect& screen) const;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  Vec2 _output{1}, _corner{0};
  /// Where the canvas's corner is in what is drawn to: the window's _corner, or nothing while drawing into _canvas.
  Vec2 _drawn_corner{0};
  /// With bars, the frame is drawn here first, then halved again and again into _halves down to a few pixels, doubled
  /// back up through them, and stretched over the whole window as the blur behind it.
  SDL_Texture* _canvas = nullptr;
  /// The whole pixels that the canvas covers, which are its texture's size.
  SDL_Rect _canvas_pixels{0, 0, 1, 1};
  std::vector<SDL_Texture*> _halves;
  bool _barred = false;
  /// Where what is kept is read through OpenGL itself.
  std::unique_ptr<const struct GlReading> _gl;
  struct Around {
    DeviceTexture* texture;
    Rect window, screen;
    Color tint;
  };
  /// Drawn into the bars as the frame is presented, over the blur.
  std::vector<Around> _arounds;
  float _scale = 1;
  Rect _clip;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
