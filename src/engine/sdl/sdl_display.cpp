/*
 * Draws the canvas through an SDL renderer, scaled to fit the window and centred in it. BeginFrame
 * measures the window anew, DrawQuads turns screen points, whose y runs upwards, into pixels
 * running down, and Present shows the result. The constructor and destructor set and clear the
 * pointer that Display::Current returns, and Current opens a hidden display when there is none.
 * Textures belong to the renderer that made them, so they must go before it does.
 */
#include "engine/sdl/sdl_display.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

SdlDisplay* current = nullptr;
std::unique_ptr<SdlDisplay>& Offscreen() {
  // Allocated and never deleted, so that no display is torn down among the static destructors at
  // exit.
  static auto& offscreen = *new std::unique_ptr<SdlDisplay>;
  return offscreen;
}

struct SdlTexture final : DeviceTexture {
  explicit SdlTexture(SDL_Texture* created) : texture(created) {}
  ~SdlTexture() override { SDL_DestroyTexture(texture); }
  SDL_Texture* texture;
};

// Rounds to the nearest byte: 0.5 gives 128, anything above 1 gives 255, and negatives and NaN
// give 0.
Uint8 ToByte(float channel) { return static_cast<Uint8>((channel > 0 ? std::min(channel, 1.f) : 0) * 255 + 0.5f); }

}  // namespace

Display& Display::Current() {
  if (!current) UseOffscreen(720);
  return *current;
}

std::vector<std::function<void()>>& Display::Closing() {
  static auto& closing = *new std::vector<std::function<void()>>;
  return closing;
}

void Display::UseOffscreen(int width) {
  // The old display goes first: its destructor clears the current pointer, which would otherwise
  // wipe out the one that the new display has just set.
  Offscreen().reset();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!SDL_GetCurrentVideoDriver() && SDL_VideoInit("offscreen") != 0) throw std::runtime_error(SDL_GetError());
  const int height = static_cast<int>(std::lround(width * kScreenSize.y / kScreenSize.x));
  Offscreen() = std::make_unique<SdlDisplay>("", width, height, SDL_WINDOW_HIDDEN);
}

SdlDisplay::SdlDisplay(const std::string& title, int width, int height, Uint32 window_flags) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL gives up batching by default once a driver is named by hint, as the loop below does.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // With no depth buffer to keep up, Mesa drops the drawing that a solid quad covers.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Even without a graphics card OpenGL is several times faster than SDL's own software renderer.
  for (const char* driver : {"opengl", "software"}) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    // Whether a window supports OpenGL is fixed when it is created, so each driver is tried with a
    // window of its own.
    const Uint32 flags = window_flags | (driver == std::string_view("opengl") ? SDL_WINDOW_OPENGL : 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    _renderer = _window ? SDL_CreateRenderer(_window, -1, 0) : nullptr;
    if (_renderer) break;
    if (_window) SDL_DestroyWindow(_window);
  }
  if (!_renderer) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  MeasureWindow();
  current = this;
}

SdlDisplay::~SdlDisplay() {
  // Textures and whatever the closing callbacks let go of may still need the renderer, so both
  // come before its destruction.
  Texture::ReleaseAll();
  for (const auto& let_go : Closing()) let_go();
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
  current = nullptr;
}

void SdlDisplay::MeasureWindow() {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  // At least one pixel each way keeps the scale above zero, since ScreenPointAt divides by it.
  _output = glm::max(Vec2(width, height), 1.f);
  _scale = std::min(_output.x / kScreenSize.x, _output.y / kScreenSize.y);
  _corner = glm::round((_output - kScreenSize * _scale) / 2.f);
}

SDL_FPoint SdlDisplay::ToPixels(Vec2 screen) const {
  return {_corner.x + screen.x * _scale, _corner.y + (kScreenSize.y - screen.y) * _scale};
}

SDL_Rect SdlDisplay::ToPixels(const Rect& screen) const {
  const SDL_FPoint low = ToPixels(screen.min), high = ToPixels(screen.max);
  // The edges are rounded, not the size, so that rectangles sharing an edge meet without a gap:
  // edges at 10.4 and 20.6 become 10 and 21, 11 pixels wide.
  const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
  return {whole(low.x), whole(high.y), whole(high.x) - whole(low.x), whole(low.y) - whole(high.y)};
}

Vec2 SdlDisplay::ScreenPointAt(Vec2 share) const {
  const Vec2 from_top = (share * _output - _corner) / _scale;
  return {from_top.x, kScreenSize.y - from_top.y};
}

std::unique_ptr<DeviceTexture> SdlDisplay::Upload(const Image& image) {
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  // When no texture can be made, the wrapper holds null, and Update and DrawQuads pass over it.
  if (texture) SDL_UpdateTexture(texture, nullptr, image.rgba.data(), 4 * image.width);
  return std::make_unique<SdlTexture>(texture);
}

void SdlDisplay::Update(DeviceTexture* texture, const Image& image, int left, int top) {
  auto* picture = static_cast<SdlTexture*>(texture);
  const SDL_Rect area{left, top, image.width, image.height};
  if (picture && picture->texture) SDL_UpdateTexture(picture->texture, &area, image.rgba.data(), 4 * image.width);
}

void SdlDisplay::BeginFrame() {
  MeasureWindow();
  // The clip last set was converted at the former scale, so it is forgotten along with the
  // renderer's own.
  _clip = {};
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, 0x2B, 0x1B, 0x3D, 255);
  SDL_RenderClear(_renderer);
}

void SdlDisplay::DrawQuads(DeviceTexture* texture, std::span<const Vertex> vertices, const Rect& clip, bool solid) {
  const auto* picture = static_cast<SdlTexture*>(texture);
  if (picture && !picture->texture) return;
  const SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // SDL takes the blend mode from the texture when there is one, and from the renderer otherwise.
  if (picture) {
    SDL_SetTextureBlendMode(picture->texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, blend);
  }
  if (clip != _clip) {
    _clip = clip;
    const SDL_Rect pixels = ToPixels(clip);
    SDL_RenderSetClipRect(_renderer, &pixels);
  }
  _vertices.clear();
  for (const auto& [screen, uv, color] : vertices) {
    _vertices.push_back(
        {ToPixels(screen), {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, {uv.x, uv.y}});
  }
  const int count = static_cast<int>(vertices.size());
  // Four vertices make a quad of two triangles. The indices are the same for every batch, so the
  // list only grows: after 8 vertices it holds 12 indices, and a batch of 12 starts adding at
  // vertex 8.
  for (int first = static_cast<int>(_indices.size()) / 6 * 4; first < count; first += 4) {
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  SDL_RenderGeometry(_renderer, picture ? picture->texture : nullptr, _vertices.data(), count, _indices.data(),
                     count / 4 * 6);
}

// Reads the canvas without the bars, and must come before Present, after which the back buffer's
// contents are undefined.
Image SdlDisplay::ReadPixels() {
  const SDL_Rect canvas = ToPixels(Rect{Vec2(0), kScreenSize});
  Image image = Image::Blank(canvas.w, canvas.h);
  SDL_RenderReadPixels(_renderer, &canvas, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), 4 * canvas.w);
  for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
  return image;
}

void SdlDisplay::Present() { SDL_RenderPresent(_renderer); }

}  // namespace engine
