#pragma once

#include <map>

#include "engine/input/touch_listener.h"

namespace engine {

/// Turns what the fingers do into the events of touch listeners, and hands drags to whatever catches them.
class TouchRouter {
 public:
  Handle<Object> last_hit, last_pressed;
  bool enabled = true, modal = false;

  Handle<Object> HitAt(Vec2 screen) const;
  void Press(int finger, Vec2 screen);
  void Move(int finger, Vec2 screen);
  void Lift(int finger, Vec2 screen);

 private:
  struct Finger {
    Vec2 start{0}, position{0};
    Handle<Object> pressed, over;
    Handle<DragCatcher> catcher;
    bool dragging = false, may_click = true;
  };
  static void OfferDrag(Finger& finger);

  std::map<int, Finger> _fingers;
};

}  // namespace engine
