#include "engine/sdl/native/sdl_display.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {

/// What reading the canvas straight into a texture takes of OpenGL, where SDL's renderer draws through it. Each of the
/// renderer's contexts has its own.
struct GlReading {
  decltype(&glPixelStorei) pixel_store;
  decltype(&glReadPixels) read_pixels;
  decltype(&glTexSubImage2D) sub_image;

  /// For the current context; none where the renderer draws otherwise, or its driver cannot hand rows back from the
  /// top down.
  static std::unique_ptr<const GlReading> Of(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl") ||
        !SDL_GL_ExtensionSupported("GL_MESA_pack_invert")) {
      return nullptr;
    }
    GlReading gl{reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei")),
                 reinterpret_cast<decltype(&glReadPixels)>(SDL_GL_GetProcAddress("glReadPixels")),
                 reinterpret_cast<decltype(&glTexSubImage2D)>(SDL_GL_GetProcAddress("glTexSubImage2D"))};
    if (!gl.pixel_store || !gl.read_pixels || !gl.sub_image) return nullptr;
    return std::make_unique<const GlReading>(gl);
  }
};

namespace {

SdlDisplay* current = nullptr;
std::unique_ptr<SdlDisplay>& Offscreen() {
  static auto& offscreen = *new std::unique_ptr<SdlDisplay>;
  return offscreen;
}

struct SdlTexture final : DeviceTexture {
  explicit SdlTexture(SDL_Texture* created) : texture(created) {}
  ~SdlTexture() override { SDL_DestroyTexture(texture); }
  SDL_Texture* texture;
  SDL_ScaleMode filtering = SDL_ScaleModeLinear;
};

void DestroyTexture(SDL_Texture*& texture) {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
}

/// A texture to draw into, made again only when its size changes.
bool MakeTarget(SDL_Renderer* renderer, SDL_Texture*& texture, int width, int height) {
  int had_width = 0, had_height = 0;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &had_width, &had_height) == 0 && had_width == width &&
      had_height == height) {
    return true;
  }
  DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return false;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return true;
}

/// Copies an area of what is drawn into a texture of its size through OpenGL, a band of rows at a time: SDL's own
/// reading flips and converts each band once more, in a buffer of its own made anew for each. False where the texture
/// is not one that it can fill so.
bool ReadInto(const GlReading& gl, SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& area,
              int output_height) {
  // What SDL has queued is drawn first: binding a texture draws only what was queued of that one.
  SDL_RenderFlush(renderer);
  float width = 0, height = 0;
  if (SDL_GL_BindTexture(texture, &width, &height) != 0) return false;
  // A texture of whole-number coordinates is not the two-dimensional one that the copy is made into.
  if (width != 1 || height != 1) {
    SDL_GL_UnbindTexture(texture);
    return false;
  }
  // The window's rows lie from the bottom up; a texture drawn into, from the top down, as SDL's.
  const bool window = !SDL_GetRenderTarget(renderer);
  constexpr int kRows = 128;
  std::vector<Uint8> band(static_cast<std::size_t>(area.w) * std::min(kRows, area.h) * 4);
  gl.pixel_store(GL_PACK_ALIGNMENT, 1);
  gl.pixel_store(GL_PACK_ROW_LENGTH, 0);
  gl.pixel_store(GL_UNPACK_ROW_LENGTH, 0);
  gl.pixel_store(GL_PACK_INVERT_MESA, window ? GL_TRUE : GL_FALSE);
  for (int top = 0; top < area.h; top += kRows) {
    const int rows = std::min(kRows, area.h - top), y = area.y + top;
    gl.read_pixels(area.x, window ? output_height - y - rows : y, area.w, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    gl.sub_image(GL_TEXTURE_2D, 0, 0, top, area.w, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  }
  gl.pixel_store(GL_PACK_INVERT_MESA, GL_FALSE);
  SDL_GL_UnbindTexture(texture);
  return true;
}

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
  UseOffscreen(width, static_cast<int>(std::lround(width * kScreenSize.y / kScreenSize.x)));
}

void Display::UseOffscreen(int width, int height) {
  Offscreen().reset();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!SDL_GetCurrentVideoDriver() && SDL_VideoInit("offscreen") != 0) throw std::runtime_error(SDL_GetError());
  Offscreen() = std::make_unique<SdlDisplay>("", width, height, SDL_WINDOW_HIDDEN);
}

bool WindowDisplay::IsOffscreen() { return current && current == Offscreen().get(); }

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const std::string& title, int width, int height,
                                                   Uint32 window_flags) {
  return std::make_unique<SdlDisplay>(title, width, height, window_flags);
}

SdlDisplay::SdlDisplay(const std::string& title, int width, int height, Uint32 window_flags) {
#ifdef __GLIBC__
  // A picture is decoded, cut and halved in buffers of megabytes that live a moment. Once one such block has been
  // freed, glibc keeps the next ones in the heap, where they stay after they are freed and raise the game's peak;
  // blocks of a megabyte or more are mapped instead, and given back as soon as they are freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // That also fixes the free space at the top of the heap that glibc gives back at 128 kB. The display's driver frees
  // and takes again a few megabytes in each frame, which was then given back and faulted in anew, page by page, in
  // every frame: several milliseconds in a busy room. Pictures that are let go are given back all the same, by the
  // trim that follows them.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // With no depth buffer to keep up, Mesa drops the drawing that a solid quad covers.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Even without a graphics card OpenGL is several times faster than SDL's own software renderer.
  for (const char* driver : {"opengl", "software"}) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    const Uint32 flags = window_flags | (driver == std::string_view("opengl") ? SDL_WINDOW_OPENGL : 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    _renderer = _window ? SDL_CreateRenderer(_window, -1, 0) : nullptr;
    if (_renderer) break;
    if (_window) SDL_DestroyWindow(_window);
  }
  if (!_renderer) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  _gl = GlReading::Of(_renderer);
  MeasureWindow();
  current = this;
}

SdlDisplay::~SdlDisplay() {
  Texture::ReleaseAll();
  for (const auto& let_go : Closing()) let_go();
  DestroyTexture(_canvas);
  for (auto& half : _halves) DestroyTexture(half);
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
  current = nullptr;
}

void SdlDisplay::MeasureWindow() {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  _output = glm::max(Vec2(width, height), 1.f);
  _scale = std::min(_output.x / kScreenSize.x, _output.y / kScreenSize.y);
  _corner = glm::round((_output - kScreenSize * _scale) / 2.f);
}

bool SdlDisplay::PrepareBars() {
  if (!SDL_RenderTargetSupported(_renderer)) return false;
  // Only the pixels that the canvas covers whole, since one that it covers in part would keep some of the clear
  // colour, and show it as a dark seam along its edge once it is drawn into the window.
  const auto covered = [](float pixels) { return std::max(static_cast<int>(pixels + 1e-3f), 1); };
  int width = covered(kScreenSize.x * _scale), height = covered(kScreenSize.y * _scale);
  _canvas_pixels = {0, 0, width, height};
  if (!MakeTarget(_renderer, _canvas, width, height)) return false;
  // Each half averages exactly two by two pixels of the one before, so the smallest is the mean of its part of the
  // room, and not a few pixels picked from it, which would flicker as he moves.
  std::size_t count = 0;
  while (width > kBlurWidth) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    if (_halves.size() <= count) _halves.push_back(nullptr);
    if (!MakeTarget(_renderer, _halves[count++], width, height)) return false;
  }
  for (std::size_t extra = count; extra < _halves.size(); ++extra) DestroyTexture(_halves[extra]);
  _halves.resize(count);
  return true;
}

void SdlDisplay::DrawBars() {
  SDL_Texture* from = _canvas;
  for (SDL_Texture* half : _halves) {
    SDL_SetRenderTarget(_renderer, half);
    SDL_RenderCopy(_renderer, from, nullptr, nullptr);
    from = half;
  }
  // Stretched in one go, the smallest would show its pixels as soft squares; doubled back up a step at a time, each
  // step smooths the one before, and the largest half stretches without seams.
  for (auto half = _halves.rbegin(); half != _halves.rend(); ++half) {
    if (*half == from) continue;
    SDL_SetRenderTarget(_renderer, *half);
    SDL_RenderCopy(_renderer, from, nullptr, nullptr);
    from = *half;
  }
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderSetClipRect(_renderer, nullptr);
  // The room, as if it went on past the canvas: the blur covers the window, centred on the canvas.
  const float cover = std::max(_output.x / kScreenSize.x, _output.y / kScreenSize.y);
  const Vec2 size = kScreenSize * cover, corner = (_output - size) / 2.f;
  const SDL_FRect behind{corner.x, corner.y, size.x, size.y};
  SDL_SetTextureColorMod(from, kBarBrightness, kBarBrightness, kBarBrightness);
  SDL_RenderCopyF(_renderer, from, nullptr, &behind);
  SDL_SetTextureColorMod(from, 255, 255, 255);
  DrawArounds();
  const SDL_Rect canvas{static_cast<int>(_corner.x), static_cast<int>(_corner.y), _canvas_pixels.w, _canvas_pixels.h};
  SDL_RenderCopy(_renderer, _canvas, nullptr, &canvas);
}

void SdlDisplay::DrawArounds() {
  const SDL_Rect canvas{static_cast<int>(_corner.x), static_cast<int>(_corner.y), _canvas_pixels.w, _canvas_pixels.h};
  const std::array<SDL_Rect, 4> bars = Bars(canvas, _output);
  const auto onto = [this](const Rect& screen) { return Onto(screen, _corner, _scale); };
  // What has gone on past the canvas so far, which a veil lies over: the blur beside the rest is of the canvas, veiled
  // already.
  std::optional<Rect> drawn;
  for (const Around& around : std::exchange(_arounds, {})) {
    if (!around.texture) {
      if (!drawn) continue;
      const SDL_Rect shaded = Touched(onto(*drawn));
      SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(_renderer, ToByte(around.tint.r), ToByte(around.tint.g), ToByte(around.tint.b),
                             ToByte(around.tint.a));
      for (const SDL_Rect& bar : bars) {
        SDL_Rect part;
        if (SDL_IntersectRect(&bar, &shaded, &part)) SDL_RenderFillRect(_renderer, &part);
      }
      continue;
    }
    auto* picture = static_cast<SdlTexture*>(around.texture);
    int texture_width = 0, texture_height = 0;
    if (!picture->texture ||
        SDL_QueryTexture(picture->texture, nullptr, nullptr, &texture_width, &texture_height) != 0) {
      continue;
    }
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const SDL_Rect part{whole(around.window.min.x * texture_width), whole(around.window.min.y * texture_height),
                        whole(around.window.Size().x * texture_width), whole(around.window.Size().y * texture_height)};
    const SDL_FRect to = onto(around.screen);
    SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture->texture, SDL_ScaleModeLinear);
    picture->filtering = SDL_ScaleModeLinear;
    SDL_SetTextureColorMod(picture->texture, ToByte(around.tint.r), ToByte(around.tint.g), ToByte(around.tint.b));
    SDL_SetTextureAlphaMod(picture->texture, ToByte(around.tint.a));
    for (const SDL_Rect& bar : bars) {
      if (bar.w <= 0 || bar.h <= 0) continue;
      SDL_RenderSetClipRect(_renderer, &bar);
      SDL_RenderCopyF(_renderer, picture->texture, &part, &to);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture->texture, 255);
    drawn =
        drawn ? Rect{glm::min(drawn->min, around.screen.min), glm::max(drawn->max, around.screen.max)} : around.screen;
  }
}

SDL_FPoint SdlDisplay::ToPixels(Vec2 screen) const {
  return {_drawn_corner.x + screen.x * _scale, _drawn_corner.y + (kScreenSize.y - screen.y) * _scale};
}

SDL_Rect SdlDisplay::ToPixels(const Rect& screen) const {
  const SDL_FPoint low = ToPixels(screen.min), high = ToPixels(screen.max);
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
  if (texture) SDL_UpdateTexture(texture, nullptr, image.rgba.data(), 4 * image.width);
  return std::make_unique<SdlTexture>(texture);
}

std::unique_ptr<DeviceTexture> SdlDisplay::Unfilled(int width, int height) {
  return std::make_unique<SdlTexture>(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
}

void SdlDisplay::Update(DeviceTexture* texture, const Image& image, int left, int top) {
  auto* picture = static_cast<SdlTexture*>(texture);
  const SDL_Rect area{left, top, image.width, image.height};
  if (picture && picture->texture) SDL_UpdateTexture(picture->texture, &area, image.rgba.data(), 4 * image.width);
  if (picture) picture->pixels = DeviceTexture::Changed();
}

void SdlDisplay::BeginFrame() {
  // SDL measures the texture drawn into, where a frame that was not presented left it so.
  SDL_SetRenderTarget(_renderer, nullptr);
  MeasureWindow();
  // A window of the canvas's own shape, give or take a pixel of rounding, has no bars, and is drawn into directly.
  const Vec2 spare = _output - kScreenSize * _scale;
  _barred = std::max(spare.x, spare.y) > 1.5f && PrepareBars();
  _arounds.clear();
  SDL_SetRenderTarget(_renderer, _barred ? _canvas : nullptr);
  _drawn_corner = _barred ? Vec2(0) : _corner;
  _clip = {};
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, 0x2B, 0x1B, 0x3D, 255);
  SDL_RenderClear(_renderer);
}

void SdlDisplay::DrawQuads(DeviceTexture* texture, std::span<const Vertex> vertices, const Rect& clip, bool solid) {
  auto* picture = static_cast<SdlTexture*>(texture);
  if (picture && !picture->texture) return;
  const SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (picture) {
    SDL_SetTextureBlendMode(picture->texture, blend);
    const SDL_ScaleMode filtering = picture->pixel_for_pixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (filtering != picture->filtering) {
      // SDL sets the filter at once, and would draw what is queued of this texture with the new one.
      SDL_RenderFlush(_renderer);
      SDL_SetTextureScaleMode(picture->texture, filtering);
      picture->filtering = filtering;
    }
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
  for (int first = static_cast<int>(_indices.size()) / 6 * 4; first < count; first += 4) {
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  SDL_RenderGeometry(_renderer, picture ? picture->texture : nullptr, _vertices.data(), count, _indices.data(),
                     count / 4 * 6);
}

void SdlDisplay::DrawAround(DeviceTexture* texture, const Rect& window, const Rect& screen, Color tint) {
  if (_barred) _arounds.push_back({texture, window, screen, tint});
}

Image SdlDisplay::ReadPixels() {
  const SDL_Rect canvas = _barred ? _canvas_pixels : ToPixels(Rect{Vec2(0), kScreenSize});
  Image image = Image::Blank(canvas.w, canvas.h);
  SDL_RenderReadPixels(_renderer, &canvas, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), 4 * canvas.w);
  for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
  return image;
}

Image SdlDisplay::ReadArea(const Rect& screen) {
  const SDL_Rect area = ToPixels(screen);
  Image image = Image::Blank(std::max(area.w, 0), std::max(area.h, 0));
  if (area.w > 0 && area.h > 0) {
    SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), 4 * area.w);
  }
  return image;
}

std::unique_ptr<DeviceTexture> SdlDisplay::Keep(const Rect& screen) {
  const SDL_Rect area = ToPixels(screen);
  if (area.w <= 0 || area.h <= 0) return Upload(ReadArea(screen));
  SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
  if (!texture || (_gl && ReadInto(*_gl, _renderer, texture, area, static_cast<int>(_output.y)))) {
    return std::make_unique<SdlTexture>(texture);
  }
  // Read whole, the area was held three times over at once: as SDL read it, as it was handed over, and in the texture.
  constexpr int kRows = 64;
  Image band = Image::Unfilled(area.w, std::min(kRows, area.h));
  for (int top = 0; top < area.h; top += kRows) {
    const SDL_Rect read{area.x, area.y + top, area.w, std::min(kRows, area.h - top)}, into{0, top, read.w, read.h};
    SDL_RenderReadPixels(_renderer, &read, SDL_PIXELFORMAT_RGBA32, band.rgba.data(), 4 * area.w);
    SDL_UpdateTexture(texture, &into, band.rgba.data(), 4 * area.w);
  }
  return std::make_unique<SdlTexture>(texture);
}

void SdlDisplay::Present() {
  if (std::exchange(_barred, false)) DrawBars();
  SDL_RenderPresent(_renderer);
}

}  // namespace engine
