#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/display.h"

namespace engine {

/// An SDL window and its renderer, with the canvas letterboxed inside. It is Display::Current while it exists.
class SdlDisplay final : public Display {
 public:
  /// SDL's video must be running. Throws when no window or renderer can be had.
  SdlDisplay(const std::string& title, int width, int height, Uint32 window_flags);
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;
  ~SdlDisplay() override;

  SDL_Window* NativeWindow() const { return _window; }
  /// The screen point under a place in the window, given from 0 to 1 from its top left.
  Vec2 ScreenPointAt(Vec2 share) const;

  float Scale() const override { return _scale; }
  std::unique_ptr<DeviceTexture> Upload(const Image& image) override;
  void Update(DeviceTexture* texture, const Image& image, int left, int top) override;
  void BeginFrame() override;
  void DrawQuads(DeviceTexture* texture, std::span<const Vertex> vertices, const Rect& clip, bool solid) override;
  Image ReadPixels() override;
  void Present() override;

 private:
  void MeasureWindow();
  SDL_FPoint ToPixels(Vec2 screen) const;
  SDL_Rect ToPixels(const Rect& screen) const;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  Vec2 _output{1}, _corner{0};
  float _scale = 1;
  Rect _clip;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace engine
