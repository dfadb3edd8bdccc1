#include "engine/sdl/web/gl_display.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

GlDisplay* current = nullptr;
std::unique_ptr<GlDisplay>& Offscreen() {
  static auto& offscreen = *new std::unique_ptr<GlDisplay>;
  return offscreen;
}

struct GlTexture final : DeviceTexture {
  GlTexture(GLuint made, int made_width, int made_height) : texture(made), width(made_width), height(made_height) {}
  ~GlTexture() override {
    if (!texture) return;
    if (current) {
      current->Release(texture);
    } else {
      glDeleteTextures(1, &texture);
    }
  }
  GLuint texture;
  int width, height;
  GLint filtering = GL_LINEAR;
  /// Copied from the window, whose rows GL counts from the bottom: its first row is the area's last.
  bool upside_down = false;
};

// Quads that one buffer holds, as many as 16-bit indices reach.
constexpr int kMostQuads = 65536 / 4;
constexpr GLuint kPosition = 0, kUv = 1, kColour = 2;

constexpr const char* kVertexShader = R"(uniform mat4 u_projection;
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  v_texCoord = a_texCoord;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
  gl_PointSize = 1.0;
  v_color = a_color;
})";
constexpr const char* kPrecision = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
#define TEXCOORD_PRECISION highp
#else
#define TEXCOORD_PRECISION mediump
#endif
precision mediump float;
)";
constexpr const char* kPlainShader = R"(varying mediump vec4 v_color;
void main() {
  gl_FragColor = v_color;
})";
constexpr const char* kTextureShader = R"(uniform sampler2D u_texture;
varying mediump vec4 v_color;
varying TEXCOORD_PRECISION vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
  gl_FragColor *= v_color;
})";

GLuint Compile(GLenum kind, std::initializer_list<const char*> parts) {
  const GLuint shader = glCreateShader(kind);
  std::string text;
  for (const char* part : parts) text += part;
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw std::runtime_error("cannot compile the display's shaders");
  return shader;
}

GLuint Link(const char* fragment_shader) {
  const GLuint program = glCreateProgram();
  const GLuint vertex = Compile(GL_VERTEX_SHADER, {kVertexShader});
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, {kPrecision, fragment_shader});
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kUv, "a_texCoord");
  glBindAttribLocation(program, kColour, "a_color");
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("cannot link the display's shaders");
  return program;
}

GLubyte ToByte(float channel) { return static_cast<GLubyte>((channel > 0 ? std::min(channel, 1.f) : 0) * 255 + 0.5f); }

GLuint MakeTexture(int width, int height, GLenum format) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (width > 0 && height > 0) {
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  }
  return texture;
}

// A browser takes a page's drawing context away when it runs short, as a phone does with a page left in the
// background, and gives it back only to a page that has asked to have it again; until then every call draws nothing.
EM_JS(void, WatchContext, (), {
  if (Module.contextWatched) return;
  Module.contextWatched = true;
  Module.canvas.addEventListener(
      'webglcontextlost', function(event) { event.preventDefault(); });
  Module.canvas.addEventListener(
      'webglcontextrestored', function() { Module.contextRestored = true; });
});

// Whether the context has come back since this was last asked, and is still here.
EM_JS(bool, TakeContextRestored, (), {
  if (!Module.contextRestored || GLctx.isContextLost()) return false;
  Module.contextRestored = false;
  return true;
});

void Destroy(GLuint& framebuffer, GLuint& texture) {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (texture) glDeleteTextures(1, &texture);
  framebuffer = texture = 0;
}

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
  // SDL's off-screen driver has no WebGL in a browser, and would draw every pixel in software, many times slower than
  // the game does. The page's own canvas, which nobody need see, is drawn as the game's window is.
  if (!SDL_GetCurrentVideoDriver() && SDL_VideoInit(nullptr) != 0) throw std::runtime_error(SDL_GetError());
  Offscreen() = std::make_unique<GlDisplay>("", width, height, SDL_WINDOW_HIDDEN);
}

bool WindowDisplay::IsOffscreen() { return current && current == Offscreen().get(); }

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const std::string& title, int width, int height,
                                                   Uint32 window_flags) {
  return std::make_unique<GlDisplay>(title, width, height, window_flags);
}

GlDisplay::GlDisplay(const std::string& title, int width, int height, Uint32 window_flags) {
  // WebGL 1, which every browser has, and no depth buffer, which nothing here needs.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             window_flags | SDL_WINDOW_OPENGL);
  _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
  if (!_context) {
    if (_window) SDL_DestroyWindow(_window);
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  SDL_GL_MakeCurrent(_window, _context);
  SDL_GL_SetSwapInterval(0);
  WatchContext();
  Prepare();
  MeasureWindow();
  current = this;
}

void GlDisplay::Prepare() {
  _programs[0] = Link(kPlainShader);
  _programs[1] = Link(kTextureShader);
  for (int kind = 0; kind < 2; ++kind) _projections[kind] = glGetUniformLocation(_programs[kind], "u_projection");
  glUseProgram(_programs[1]);
  glUniform1i(glGetUniformLocation(_programs[1], "u_texture"), 0);
  _program = _programs[1];
  // One index buffer for every frame: a batch draws a run of its quads, whose vertices lie in the frame's one buffer.
  std::vector<GLushort> indices;
  indices.reserve(kMostQuads * 6);
  for (int quad = 0; quad < kMostQuads; ++quad) {
    const auto first = static_cast<GLushort>(4 * quad);
    indices.insert(indices.end(), {first, static_cast<GLushort>(first + 1), static_cast<GLushort>(first + 2), first,
                                   static_cast<GLushort>(first + 2), static_cast<GLushort>(first + 3)});
  }
  glGenBuffers(1, &_index_buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _index_buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
  // The attributes point into the one vertex buffer for good: each frame only gives it new contents.
  glGenBuffers(1, &_vertex_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, _vertex_buffer);
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Point), at(offsetof(Point, x)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Point), at(offsetof(Point, u)));
  glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point), at(offsetof(Point, color)));
  for (GLuint attribute : {kPosition, kUv, kColour}) glEnableVertexAttribArray(attribute);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBlendEquation(GL_FUNC_ADD);
}

void GlDisplay::Restore() {
  // Whatever the lost context held went with it: the pictures are uploaded again as they are next drawn, and what the
  // display made for itself is made afresh.
  _batches.clear();
  _points.clear();
  Texture::ReleaseAll();
  for (const auto& let_go : Closing()) let_go();
  _released.clear();
  _canvas = {};
  _halves.clear();
  _aim = {};
  _program = _bound = 0;
  _blending = false;
  _scissor.reset();
  _set_scissor.reset();
  _projected[0] = _projected[1] = false;
  Prepare();
}

GlDisplay::~GlDisplay() {
  Texture::ReleaseAll();
  for (const auto& let_go : Closing()) let_go();
  _batches.clear();
  _points.clear();
  Flush();
  current = nullptr;
  Destroy(_canvas.framebuffer, _canvas.texture);
  for (auto& half : _halves) Destroy(half.framebuffer, half.texture);
  glDeleteBuffers(1, &_vertex_buffer);
  glDeleteBuffers(1, &_index_buffer);
  for (GLuint program : _programs) glDeleteProgram(program);
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

void GlDisplay::MeasureWindow() {
  int width = 1, height = 1;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  _output = glm::max(Vec2(width, height), 1.f);
  _scale = std::min(_output.x / kScreenSize.x, _output.y / kScreenSize.y);
  _corner = glm::round((_output - kScreenSize * _scale) / 2.f);
}

bool GlDisplay::PrepareBars() {
  // Only the pixels that the canvas covers whole, since one that it covers in part would keep some of the clear
  // colour, and show it as a dark seam along its edge once it is drawn into the window.
  const auto covered = [](float pixels) { return std::max(static_cast<int>(pixels + 1e-3f), 1); };
  int width = covered(kScreenSize.x * _scale), height = covered(kScreenSize.y * _scale);
  _canvas_pixels = {0, 0, width, height};
  // Whether the target's texture had to be made again, at that size.
  const auto remade = [this](Target& target, int target_width, int target_height, GLenum format) {
    if (target.texture && target.width == target_width && target.height == target_height) return false;
    Flush();
    Destroy(target.framebuffer, target.texture);
    target.texture = MakeTexture(target_width, target_height, format);
    _bound = target.texture;
    target.width = target_width;
    target.height = target_height;
    return true;
  };
  const auto make = [this, &remade](Target& target, int target_width, int target_height) {
    if (!remade(target, target_width, target_height, GL_RGBA)) return true;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Whatever was aimed at may have been the target just made again: the next aim binds its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _aim = Target{};
    return complete;
  };
  // The canvas is drawn into the window where it lies, and copied from there for the blur: drawn into a texture of its
  // own, it was copied into the window once more in each frame, a whole canvas of pixels more for the process that
  // draws. The window has no alpha.
  remade(_canvas, width, height, GL_RGB);
  // Each half averages exactly two by two pixels of the one before, so the smallest is the mean of its part of the
  // room, and not a few pixels picked from it, which would flicker as he moves.
  std::size_t count = 0;
  while (width > kBlurWidth) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    if (_halves.size() <= count) _halves.emplace_back();
    if (!make(_halves[count++], width, height)) return false;
  }
  for (std::size_t extra = count; extra < _halves.size(); ++extra) {
    Destroy(_halves[extra].framebuffer, _halves[extra].texture);
  }
  _halves.resize(count);
  return true;
}

void GlDisplay::Aim(const Target& target) {
  Flush();
  _scissor.reset();
  _clip = {};
  const int width = target.framebuffer ? target.width : static_cast<int>(_output.x);
  const int height = target.framebuffer ? target.height : static_cast<int>(_output.y);
  if (target.framebuffer == _aim.framebuffer && width == _aim.width && height == _aim.height) return;
  _aim = target;
  _aim.width = width;
  _aim.height = height;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, width, height);
  // Pixels counted from the top left; a texture's rows from its top too, and the window's from its bottom, as in GL.
  const GLfloat flip = target.framebuffer ? 1.f : -1.f;
  _projection = {2.f / width, 0, 0, 0, 0, flip * 2.f / height, 0, 0, 0, 0, 0, 0, -1.f, -flip, 0, 1};
  // Given to each program as it is next used: the blur's passes use one alone.
  _projected[0] = _projected[1] = false;
}

void GlDisplay::SetScissor(const std::optional<Clip>& clip) {
  // Kept as GL has it, counted from the bottom on the window, since the window and a texture share it.
  std::optional<Clip> box;
  if (clip) box = Clip{clip->x, _aim.framebuffer ? clip->y : _aim.height - clip->y - clip->h, clip->w, clip->h};
  if (box == _set_scissor) return;
  if (box.has_value() != _set_scissor.has_value()) box ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
  if (box) glScissor(box->x, box->y, std::max(box->w, 0), std::max(box->h, 0));
  _set_scissor = box;
}

void GlDisplay::UseTexture(GLuint texture) {
  if (texture == _bound) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  _bound = texture;
}

void GlDisplay::Queue(GLuint texture, bool blend, std::span<const Point> points) {
  const int quads = static_cast<int>(points.size()) / 4;
  if (quads <= 0) return;
  if (static_cast<int>(_points.size()) / 4 + quads > kMostQuads) Flush();
  const int first = static_cast<int>(_points.size()) / 4;
  _points.insert(_points.end(), points.begin(), points.begin() + 4 * quads);
  if (!_batches.empty()) {
    Batch& last = _batches.back();
    if (last.texture == texture && last.blend == blend && last.scissor == _scissor &&
        last.first + last.quads == first) {
      last.quads += quads;
      return;
    }
  }
  _batches.push_back({texture, blend, _scissor, first, quads});
}

void GlDisplay::Flush() {
  if (!_batches.empty()) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_points.size() * sizeof(Point)), _points.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : _batches) {
      const int kind = batch.texture ? 1 : 0;
      if (_programs[kind] != _program) {
        glUseProgram(_programs[kind]);
        _program = _programs[kind];
      }
      if (!std::exchange(_projected[kind], true)) {
        glUniformMatrix4fv(_projections[kind], 1, GL_FALSE, _projection.data());
      }
      if (batch.texture) UseTexture(batch.texture);
      if (batch.blend != _blending) {
        batch.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        _blending = batch.blend;
      }
      SetScissor(batch.scissor);
      glDrawElements(GL_TRIANGLES, 6 * batch.quads, GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(static_cast<std::size_t>(batch.first) * 6 * sizeof(GLushort)));
    }
  }
  _batches.clear();
  _points.clear();
  for (GLuint texture : std::exchange(_released, {})) {
    if (texture == _bound) _bound = 0;
    glDeleteTextures(1, &texture);
  }
}

void GlDisplay::Release(GLuint texture) {
  if (Queued(texture)) return _released.push_back(texture);
  if (texture == _bound) _bound = 0;
  glDeleteTextures(1, &texture);
}

bool GlDisplay::Queued(GLuint texture) const {
  return std::any_of(_batches.begin(), _batches.end(),
                     [texture](const Batch& batch) { return batch.texture == texture; });
}

void GlDisplay::Copy(GLuint texture, int texture_width, int texture_height, const SDL_Rect* from, const SDL_FRect& to,
                     Color color, bool blend) {
  const float left = from ? static_cast<float>(from->x) / texture_width : 0.f;
  const float top = from ? static_cast<float>(from->y) / texture_height : 0.f;
  const float right = from ? static_cast<float>(from->x + from->w) / texture_width : 1.f;
  const float bottom = from ? static_cast<float>(from->y + from->h) / texture_height : 1.f;
  const GLubyte r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  // SDL's renderer draws a copy as a strip of two triangles that meet along the diagonal from the top right to the
  // bottom left. Cut along the other, the filtered pixels would come out a shade apart here and there.
  const Point points[4] = {{to.x, to.y + to.h, left, bottom, {r, g, b, a}},
                           {to.x, to.y, left, top, {r, g, b, a}},
                           {to.x + to.w, to.y, right, top, {r, g, b, a}},
                           {to.x + to.w, to.y + to.h, right, bottom, {r, g, b, a}}};
  Queue(texture, blend, points);
}

void GlDisplay::DrawBars() {
  // The canvas's pixels as the window has them, its rows from the bottom: the first half turns them the right way up.
  const SDL_Rect canvas{static_cast<int>(_corner.x), static_cast<int>(_corner.y), _canvas_pixels.w, _canvas_pixels.h};
  Flush();
  UseTexture(_canvas.texture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, canvas.x, GlRow(canvas), canvas.w, canvas.h);
  const Target* from = &_canvas;
  const SDL_Rect upside_down{0, _canvas.height, _canvas.width, -_canvas.height};
  const auto part = [&](const Target& source) { return &source == &_canvas ? &upside_down : nullptr; };
  const auto copy = [&](const Target& source, const Target& into) {
    Aim(into);
    Copy(source.texture, source.width, source.height, part(source),
         {0, 0, static_cast<float>(into.width), static_cast<float>(into.height)}, Color{}, false);
  };
  for (const Target& half : _halves) {
    copy(*from, half);
    from = &half;
  }
  // Stretched in one go, the smallest would show its pixels as soft squares; doubled back up a step at a time, each
  // step smooths the one before, and the largest half stretches without seams.
  for (auto half = _halves.rbegin(); half != _halves.rend(); ++half) {
    if (&*half == from) continue;
    copy(*from, *half);
    from = &*half;
  }
  Aim(Target{});
  // The room, as if it went on past the canvas: the blur covers the window, centred on the canvas. It is drawn only in
  // the bars, clipped to each: the canvas lies over the rest, where the blur was a whole canvas of pixels more in each
  // frame for the process that draws.
  const float cover = std::max(_output.x / kScreenSize.x, _output.y / kScreenSize.y);
  const Vec2 size = kScreenSize * cover, corner = (_output - size) / 2.f;
  constexpr float kBar = kBarBrightness / 255.f;
  for (const SDL_Rect& bar : Bars(canvas, _output)) {
    if (bar.w <= 0 || bar.h <= 0) continue;
    _scissor = Clip{bar.x, bar.y, bar.w, bar.h};
    Copy(from->texture, from->width, from->height, part(*from), {corner.x, corner.y, size.x, size.y},
         {kBar, kBar, kBar, 1}, false);
  }
  _scissor.reset();
  DrawArounds();
}

void GlDisplay::DrawArounds() {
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
      for (const SDL_Rect& bar : bars) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&bar, &shaded, &part)) continue;
        Copy(0, 1, 1, nullptr,
             {static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
              static_cast<float>(part.h)},
             around.tint, true);
      }
      continue;
    }
    auto* picture = static_cast<GlTexture*>(around.texture);
    if (!picture->texture) continue;
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    SDL_Rect part{whole(around.window.min.x * picture->width), whole(around.window.min.y * picture->height),
                  whole(around.window.Size().x * picture->width), whole(around.window.Size().y * picture->height)};
    if (picture->upside_down) part.y = picture->height - part.y - part.h;
    SDL_FRect to = onto(around.screen);
    if (picture->upside_down) {
      to.y += to.h;
      to.h = -to.h;
    }
    if (picture->filtering != GL_LINEAR) {
      if (Queued(picture->texture)) Flush();
      UseTexture(picture->texture);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      picture->filtering = GL_LINEAR;
    }
    for (const SDL_Rect& bar : bars) {
      if (bar.w <= 0 || bar.h <= 0) continue;
      _scissor = Clip{bar.x, bar.y, bar.w, bar.h};
      Copy(picture->texture, picture->width, picture->height, &part, to, around.tint, true);
    }
    _scissor.reset();
    drawn =
        drawn ? Rect{glm::min(drawn->min, around.screen.min), glm::max(drawn->max, around.screen.max)} : around.screen;
  }
}

SDL_FPoint GlDisplay::ToPixels(Vec2 screen) const {
  return {_corner.x + screen.x * _scale, _corner.y + (kScreenSize.y - screen.y) * _scale};
}

SDL_Rect GlDisplay::ToPixels(const Rect& screen) const {
  const SDL_FPoint low = ToPixels(screen.min), high = ToPixels(screen.max);
  const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
  return {whole(low.x), whole(high.y), whole(high.x) - whole(low.x), whole(low.y) - whole(high.y)};
}

Vec2 GlDisplay::ScreenPointAt(Vec2 share) const {
  const Vec2 from_top = (share * _output - _corner) / _scale;
  return {from_top.x, kScreenSize.y - from_top.y};
}

std::unique_ptr<DeviceTexture> GlDisplay::Upload(const Image& image) {
  auto texture = Unfilled(image.width, image.height);
  if (image.width > 0 && image.height > 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  }
  return texture;
}

std::unique_ptr<DeviceTexture> GlDisplay::Unfilled(int width, int height) {
  if (width <= 0 || height <= 0) return std::make_unique<GlTexture>(0, 0, 0);
  // What is queued binds its own textures as it is sent.
  const GLuint texture = MakeTexture(width, height, GL_RGBA);
  _bound = texture;
  return std::make_unique<GlTexture>(texture, width, height);
}

void GlDisplay::Update(DeviceTexture* texture, const Image& image, int left, int top) {
  auto* picture = static_cast<GlTexture*>(texture);
  if (!picture) return;
  if (picture->texture && image.width > 0 && image.height > 0) {
    // What is queued of it was drawn with the pixels that it had.
    if (Queued(picture->texture)) Flush();
    UseTexture(picture->texture);
    if (picture->upside_down) {
      for (int row = 0; row < image.height; ++row) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, picture->height - top - 1 - row, image.width, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.rgba.data() + std::size_t{4} * image.width * row);
      }
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      image.rgba.data());
    }
  }
  picture->pixels = DeviceTexture::Changed();
}

void GlDisplay::BeginFrame() {
  if (TakeContextRestored()) Restore();
  MeasureWindow();
  // A window of the canvas's own shape, give or take a pixel of rounding, has no bars.
  const Vec2 spare = _output - kScreenSize * _scale;
  _barred = std::max(spare.x, spare.y) > 1.5f && PrepareBars();
  _arounds.clear();
  Aim(Target{});
  // The whole canvas is cleared, whatever the last frame clipped to; the bars are drawn over whole.
  SetScissor(_barred ? std::optional(Clip{static_cast<int>(_corner.x), static_cast<int>(_corner.y), _canvas_pixels.w,
                                          _canvas_pixels.h})
                     : std::nullopt);
  glClearColor(0x2B / 255.f, 0x1B / 255.f, 0x3D / 255.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlDisplay::DrawQuads(DeviceTexture* texture, std::span<const Vertex> vertices, const Rect& clip, bool solid) {
  auto* picture = static_cast<GlTexture*>(texture);
  if (picture && !picture->texture) return;
  if (picture) {
    const GLint filtering = picture->pixel_for_pixel ? GL_NEAREST : GL_LINEAR;
    if (filtering != picture->filtering) {
      // The filter is the texture's own, and would apply to what is queued of it too.
      if (Queued(picture->texture)) Flush();
      UseTexture(picture->texture);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtering);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtering);
      picture->filtering = filtering;
    }
  }
  if (clip != _clip) {
    _clip = clip;
    const SDL_Rect pixels = ToPixels(clip);
    _scissor = Clip{pixels.x, pixels.y, pixels.w, pixels.h};
  }
  const bool upside_down = picture && picture->upside_down;
  _written.clear();
  for (const auto& [screen, uv, color] : vertices) {
    const SDL_FPoint at = ToPixels(screen);
    _written.push_back({at.x,
                        at.y,
                        uv.x,
                        upside_down ? 1 - uv.y : uv.y,
                        {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
  }
  Queue(picture ? picture->texture : 0, !solid, _written);
}

void GlDisplay::DrawAround(DeviceTexture* texture, const Rect& window, const Rect& screen, Color tint) {
  if (_barred) _arounds.push_back({texture, window, screen, tint});
}

int GlDisplay::GlRow(const SDL_Rect& area) const { return _aim.framebuffer ? area.y : _aim.height - area.y - area.h; }

Image GlDisplay::Read(const SDL_Rect& area) {
  Image image = Image::Blank(std::max(area.w, 0), std::max(area.h, 0));
  if (area.w <= 0 || area.h <= 0) return image;
  Flush();
  glReadPixels(area.x, GlRow(area), area.w, area.h, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  if (_aim.framebuffer) return image;
  const std::size_t row = std::size_t{4} * area.w;
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < area.h / 2; ++y) {
    std::uint8_t* upper = image.rgba.data() + row * y;
    std::uint8_t* lower = image.rgba.data() + row * (area.h - 1 - y);
    std::memcpy(swap.data(), upper, row);
    std::memcpy(upper, lower, row);
    std::memcpy(lower, swap.data(), row);
  }
  return image;
}

Image GlDisplay::ReadPixels() {
  Image image = Read(
      _barred ? SDL_Rect{static_cast<int>(_corner.x), static_cast<int>(_corner.y), _canvas_pixels.w, _canvas_pixels.h}
              : ToPixels(Rect{Vec2(0), kScreenSize}));
  for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
  return image;
}

Image GlDisplay::ReadArea(const Rect& screen) { return Read(ToPixels(screen)); }

std::unique_ptr<DeviceTexture> GlDisplay::Keep(const Rect& screen) {
  const SDL_Rect area = ToPixels(screen);
  if (area.w <= 0 || area.h <= 0) return Upload(ReadArea(screen));
  // Copied where it lies, with no pixel read back: a reading would wait on the process that draws. The window has no
  // alpha, and what the canvas holds is opaque throughout, so the copy keeps colour alone.
  Flush();
  const GLuint texture = MakeTexture(0, 0, GL_RGB);
  _bound = texture;
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, area.x, GlRow(area), area.w, area.h, 0);
  auto kept = std::make_unique<GlTexture>(texture, area.w, area.h);
  kept->upside_down = !_aim.framebuffer;
  return kept;
}

void GlDisplay::Present() {
  if (std::exchange(_barred, false)) DrawBars();
  Flush();
  SDL_GL_SwapWindow(_window);
}

}  // namespace engine
