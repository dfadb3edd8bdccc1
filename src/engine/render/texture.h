#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/coverage.h"
#include "engine/render/image.h"

namespace engine {

class DeviceTexture;

/// A picture that can be drawn. Its pixels are read when it is first drawn, and let go when it has been out of view.
class Texture {
 public:
  /// Its natural size in canvas units.
  Vec2 size{0};
  /// The point (0, 0) of its drawing, from 0 to 1 from the bottom left.
  Vec2 origin{0.5f};
  /// The left, top, right and bottom borders that keep their size when it is stretched.
  glm::vec4 slice{0};

  /// A baked sprite by its name, or null.
  static std::shared_ptr<Texture> Named(std::string_view name);
  /// From now on that name gives another picture.
  static void SetNamed(const std::string& name, std::shared_ptr<Texture> texture);
  static std::vector<std::string> Names();
  /// One pixel to a canvas unit.
  static std::shared_ptr<Texture> FromImage(Image image);

  Texture(Vec2 natural_size, std::function<std::optional<Image>()> source);
  ~Texture();
  std::optional<Image> Pixels() const { return _source(); }
  /// Takes other pixels, for all who hold it, and keeps its measures.
  void Repaint(std::function<std::optional<Image>()> source);

  /// For the canvas: the uploaded form that suits being drawn at so many window pixels to a canvas unit.
  /// Null for a picture that is all white, since plain colour is quicker to draw.
  DeviceTexture* ForDrawing(float pixels_per_unit);
  /// Known once it has been asked for drawing.
  const std::vector<Patch>& Patches() const { return _patches; }
  /// For the renderer, after each frame.
  static void ReleaseUnused();
  static void ReleaseAll();

 private:
  std::function<std::optional<Image>()> _source;
  std::vector<std::unique_ptr<DeviceTexture>> _levels;
  std::vector<Patch> _patches;
  int _width = 0;
  bool _plain = false;
  double _last_drawn = 0;
};

}  // namespace engine
