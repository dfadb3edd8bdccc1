#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/image.h"

namespace engine {

/// A texture in the display's memory.
class DeviceTexture {
 public:
  virtual ~DeviceTexture() = default;
  /// Set while it is drawn one to one, each of its pixels on the centre of one of the window's: then it needs no
  /// filtering, which costs a display without a graphics card a good part of each pixel, and looks the same.
  bool pixel_for_pixel = false;
  /// Which pixels it holds: a number that no other texture has had, given anew whenever they change, so that a
  /// picture made from it can tell that it is still the same where one texture has taken another's place in memory.
  long pixels = Changed();
  static long Changed() {
    static long changes = 0;
    return ++changes;
  }
};

struct Vertex {
  Vec2 screen;
  Vec2 uv;
  Color color;
};

/// What the renderer needs of a window or of an off-screen surface.
class Display {
 public:
  /// The open window; with none, an off-screen surface of 720 x 1280 pixels, made on first use.
  static Display& Current();
  /// Sets the size of the off-screen surface, whose height follows from its width.
  static void UseOffscreen(int width);
  /// An off-screen surface of another shape than the canvas's, which draws bars beside it as a window would.
  static void UseOffscreen(int width, int height);
  /// Called as a display closes, while what was uploaded to it can still be let go.
  static std::vector<std::function<void()>>& Closing();

  virtual ~Display() = default;
  /// Pixels for one screen point.
  virtual float Scale() const = 0;
  virtual std::unique_ptr<DeviceTexture> Upload(const Image& image) = 0;
  /// A texture of that size, whose every pixel is then given by Update, a band of rows at a time, so that a large
  /// picture is never held whole beside it. A display that cannot make one so uploads it blank first.
  virtual std::unique_ptr<DeviceTexture> Unfilled(int width, int height) { return Upload(Image::Blank(width, height)); }
  /// Replaces a rectangle of an uploaded texture, with its top left corner at that pixel; its `pixels` change.
  virtual void Update(DeviceTexture* texture, const Image& image, int left, int top) = 0;
  virtual void BeginFrame() = 0;
  /// Four vertices to a quad. `solid` promises that every pixel of them is opaque.
  virtual void DrawQuads(DeviceTexture* texture, std::span<const Vertex> vertices, const Rect& clip, bool solid) = 0;
  /// A picture that goes on past the canvas, shown only beside it, where the window is of another shape: `window` is
  /// where it lies in the texture (from 0 to 1 from the top left), `screen` where it lies in screen points. What the
  /// canvas itself shows stays inside the canvas. A display without room beside the canvas has nothing to do. With no
  /// texture it is a plain tint over what went on past the canvas before it, such as a popup's veil.
  virtual void DrawAround(DeviceTexture* /*texture*/, const Rect& /*window*/, const Rect& /*screen*/, Color /*tint*/) {}
  /// Whether this frame has room beside the canvas, so that a picture that goes on past it is worth reading at all.
  virtual bool HasRoomAround() const { return false; }
  /// The canvas as drawn since BeginFrame.
  virtual Image ReadPixels() = 0;
  /// A part of it, given in screen points on whole pixels of the window, as drawn so far.
  virtual Image ReadArea(const Rect& screen) = 0;
  /// What the canvas shows of an area, as a texture of its own that draws it pixel for pixel. A display that can reads
  /// it a band of rows at a time, so that no copy of the whole area is held beside the texture.
  virtual std::unique_ptr<DeviceTexture> Keep(const Rect& screen) = 0;
  virtual void Present() = 0;
};

}  // namespace engine
