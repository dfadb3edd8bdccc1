#pragma once

#include <string>
#include <vector>

#include "engine/render/widget.h"

namespace engine {

/// A rectangle in screen points from the top left of the screen, y down. Its right and bottom edges are outside it.
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;

  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

/// One finger in this frame, in the same space.
struct GuiTouch {
  /// A touch is cancelled when a dialog of the device takes the finger away.
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

  int finger = 0;
  Phase phase = Phase::Began;
  Vec2 position{0};
  /// Where it went down.
  Vec2 origin{0};

  bool IsDown() const { return phase != Phase::Ended && phase != Phase::Cancelled; }
};

/// The pictures of a slider.
struct GuiStyle {
  std::string track, thumb;
};

/// Immediate-mode drawing: a screen that has no objects, and says anew in OnGui what is on it. OnGui runs once in each
/// frame to answer the fingers, and again each time the frame is drawn. A control belongs to the fingers that went
/// down on it, so several can be worked at once.
class Gui : public Drawable {
 public:
  void Draw(Canvas& canvas) final;

 protected:
  virtual void OnGui() = 0;
  /// Once in each frame, after OnGui. A tap too quick for one frame is listed twice, as begun and as ended.
  virtual void OnTouches(const std::vector<GuiTouch>&) {}

  // For use inside OnGui.
  void DrawTexture(const GuiRect& area, const std::string& picture);
  /// True once, when a finger that went down on it is lifted from it.
  bool PictureButton(const GuiRect& area, const std::string& picture);
  /// The value as a finger has left it, never outside the range.
  float HorizontalSlider(const GuiRect& area, float value, float left, float right, const GuiStyle& style);

 private:
  void OnFrame() final;
  void OnHide() final { _touches.clear(); }
  void ReadTouches();

  std::vector<GuiTouch> _touches;
  /// Null except while drawing.
  Canvas* _canvas = nullptr;
};

}  // namespace engine
