#pragma once

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/window_display.h"

namespace engine {

/// An SDL window drawn straight through its WebGL context. The page hands each call on to the browser's drawing
/// process, which pays for each one: the frame's quads go in one buffer, sent once as the frame is drawn, with one call
/// for each batch, and a batch sets only what differs from the one before it. It draws as SDL's renderer does on the
/// desktop, pixel for pixel: the same blending, colour modulation, clipping and filtering.
class GlDisplay final : public WindowDisplay {
 public:
  GlDisplay(const std::string& title, int width, int height, Uint32 window_flags);
  GlDisplay(const GlDisplay&) = delete;
  GlDisplay& operator=(const GlDisplay&) = delete;
  ~GlDisplay() override;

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

  /// Lets a texture go once what is queued of it is drawn.
  void Release(GLuint texture);

 private:
  /// The programs, buffers and state that the context needs to draw, as it is made and when it is given back.
  void Prepare();
  /// After the browser has given back a context that it took away.
  void Restore();
  /// Whether a batch that is queued draws from the texture.
  bool Queued(GLuint texture) const;

  /// What is drawn into: the window, or a half of the blur behind the bars.
  struct Target {
    GLuint framebuffer = 0, texture = 0;
    int width = 0, height = 0;
  };
  struct Point {
    GLfloat x, y, u, v;
    GLubyte color[4];
  };
  /// A clip in the target's pixels, counted from its top left.
  struct Clip {
    int x, y, w, h;
    friend bool operator==(const Clip&, const Clip&) = default;
  };
  struct Batch {
    GLuint texture;
    bool blend;
    std::optional<Clip> scissor;
    int first, quads;
  };
  struct Around {
    DeviceTexture* texture;
    Rect window, screen;
    Color tint;
  };

  void MeasureWindow();
  bool PrepareBars();
  void DrawBars();
  void DrawArounds();
  /// Draws into a target from now on, after what is queued for the one before.
  void Aim(const Target& target);
  /// One quad of a texture's pixels `from` (its whole, with none) onto pixels of the target.
  void Copy(GLuint texture, int texture_width, int texture_height, const SDL_Rect* from, const SDL_FRect& to,
            Color color, bool blend);
  void Queue(GLuint texture, bool blend, std::span<const Point> points);
  /// Sends what is queued, and lets go of the textures that it drew last.
  void Flush();
  void SetScissor(const std::optional<Clip>& clip);
  void UseTexture(GLuint texture);
  /// Rows of the target in the order that GL counts them, from its bottom on the window.
  int GlRow(const SDL_Rect& area) const;
  /// Pixels of the target, as drawn so far, the top row first.
  Image Read(const SDL_Rect& area);
  SDL_FPoint ToPixels(Vec2 screen) const;
  SDL_Rect ToPixels(const Rect& screen) const;

  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  GLuint _programs[2] = {0, 0};  // plain colour, a texture's
  GLint _projections[2] = {-1, -1};
  /// From the target's pixels to GL's, and whether each program has it.
  std::array<GLfloat, 16> _projection{};
  bool _projected[2] = {false, false};
  GLuint _vertex_buffer = 0, _index_buffer = 0;
  Vec2 _output{1}, _corner{0};
  float _scale = 1;
  /// The canvas's pixels as the window has them, copied for the blur behind the bars.
  Target _canvas;
  SDL_Rect _canvas_pixels{0, 0, 1, 1};
  std::vector<Target> _halves;
  bool _barred = false;
  std::vector<Around> _arounds;
  /// The target drawn into, and what the context was last set to.
  Target _aim;
  GLuint _program = 0, _bound = 0;
  bool _blending = false;
  /// The clip that the next quads are queued with, as SDL's renderer keeps it; and what the context has.
  std::optional<Clip> _scissor, _set_scissor;
  Rect _clip;
  std::vector<Point> _points, _written;
  std::vector<Batch> _batches;
  std::vector<GLuint> _released;
};

}  // namespace engine
