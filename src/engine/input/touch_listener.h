#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Tells of the fingers on the collider of its object. Each finger is followed on its own.
///
///   key.OnPress.Add(this, [this](Object& key, bool down) { ... });
class TouchListener : public Component {
 public:
  /// A finger went down on it (true), or that finger was lifted, wherever it is by then (false).
  Event<Object&, bool> OnPress;
  /// The finger was lifted on it, and has not scrolled a view meanwhile.
  Event<Object&> OnClick;
  Event<Object&> OnDragStart;
  /// The finger that went down on it has moved by so many screen points.
  Event<Object&, Vec2> OnDrag;
  Event<Object&> OnDragEnd;
  /// A finger slid onto it.
  Event<Object&> OnDragOver;
  /// A finger slid off it, or was lifted after having slid onto it from elsewhere.
  Event<Object&> OnDragOut;
};

/// The base of a component that takes over a drag which began on its object or on anything below it.
class DragCatcher : public Component {
 public:
  /// Asked while the finger moves, with its whole way so far. Taking the drag cancels the click.
  virtual bool CatchDrag(Vec2 travelled) = 0;
  virtual void DragBy(Vec2 screen_delta) = 0;
  virtual void ReleaseDrag() = 0;
};

}  // namespace engine
