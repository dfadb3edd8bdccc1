#pragma once

#include "engine/scene/object.h"

namespace engine {

class Canvas;

/// A component that draws.
class Drawable : public Component {
 public:
  virtual void Draw(Canvas& canvas) = 0;
  Drawable* AsDrawable() final { return this; }
};

/// A drawable that fills a rectangle of its object's space, in one tint.
class Widget : public Drawable {
 public:
  Vec2 size{0};
  /// The point of the rectangle that lies at the object's position, from 0 to 1 from the bottom left.
  Vec2 pivot{0.5f};

  Rect Bounds() const { return {-pivot * size, (1.f - pivot) * size}; }

  /// The alpha of a widget's colour is its object's, and so multiplies into the children.
  Color GetColor() const { return _tint.WithAlpha(object().alpha); }
  void SetColor(Color color) {
    _tint = color.WithAlpha(1);
    object().alpha = color.a;
  }

 protected:
  Color _tint;
};

}  // namespace engine
