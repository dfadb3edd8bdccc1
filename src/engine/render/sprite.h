#pragma once

#include <memory>
#include <string>

#include "engine/render/widget.h"

namespace engine {

class Atlas;
class Texture;

/// A picture stretched over the widget's rectangle; nine-sliced if the picture has borders. A picture that has a wider
/// one named after it with "_Wide", such as a room's background or its scenery, goes on past the canvas as that one
/// while it reaches across the canvas, wherever the window leaves room beside it.
class Sprite : public Widget {
 public:
  /// When set, every new picture takes the largest size that fits this box in its own proportions.
  std::optional<Vec2> fit;
  /// Only this share of it is drawn, from the left and from the bottom.
  Vec2 fill{1};
  bool flip_x = false;
  /// Drawn on past the canvas's edges too, where the window leaves room beside it, such as a lamp's glow.
  bool spills = false;

  Sprite() = default;
  /// At the picture's natural size.
  explicit Sprite(const std::string& picture);

  /// Keeps the widget's size, unless it has none yet or `fit` is set. An empty name shows nothing; so does an unknown
  /// one, which is logged as an error.
  void SetPicture(const std::string& name);
  /// For a picture that the game takes from that atlas, where it is drawn with its neighbours. It is still found by
  /// its name: one that the build packed into another is shown all the same, and noted in the debug log.
  void SetPicture(const Atlas& atlas, const std::string& name);
  const std::string& Picture() const { return _picture; }
  /// Shows a picture that has no name, such as a downloaded one.
  void SetTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

  Sprite& SizeToPicture();
  Sprite& FitInto(Vec2 box);
  /// Takes the picture's size, and puts the point (0, 0) of its drawing at the object's position.
  Sprite& UsePictureOrigin();

  void Draw(Canvas& canvas) override;

 private:
  std::string _picture;
  std::shared_ptr<Texture> _texture, _wide;
};

/// A rectangle of plain colour, such as the veil behind a popup. One over the whole canvas lies over the room that goes
/// on beside it too.
class Fill : public Widget {
 public:
  Fill(Vec2 fill_size, Color color);
  void Draw(Canvas& canvas) override;
};

}  // namespace engine
