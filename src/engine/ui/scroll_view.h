#pragma once

#include <optional>

#include "engine/input/touch_listener.h"
#include "engine/ui/layout.h"

namespace engine {

class CenterOnChild;

/// A window onto the first child of its object, the content, which a finger drags along one axis. The window stays put
/// and the content moves. A drag may begin on anything inside, so cells need nothing of their own to pass it on.
/// Disabled, it cannot be dragged, but can still be moved by code and by a CenterOnChild.
class ScrollView final : public DragCatcher {
 public:
  Event<> OnDragStarted;
  Event<> OnDragFinished;
  /// In each frame that it coasts after a drag.
  Event<> OnMomentumMove;
  /// It has come to rest after a drag.
  Event<> OnStoppedMoving;
  /// The content has moved, for whatever reason.
  Event<> OnClipMove;

  /// Clips its object to that size, about its origin, and gives it a collider to match.
  ScrollView(Vec2 window, Axis axis);

  Rect Window() const { return *object().clip; }
  void SetWindowSize(Vec2 size);
  Axis GetAxis() const { return _axis; }
  Handle<Object> Content() const { return object().Child(0); }

  /// The content's position along the axis.
  float Offset() const;
  void SetOffset(float offset);
  /// The nearest offset that leaves no gap at the window's ends. Content that fits is centred, or at the top. A
  /// carousel that centres its end cells may show half a window of gap.
  float Clamped(float offset) const;
  /// Stops, and shows the left or top end of the content.
  void ResetPosition();

  bool IsDragging() const { return _dragging; }
  /// In its own units a second.
  float Velocity() const { return _velocity; }
  /// The offset at which it would stop coasting, were there no ends.
  float RestingOffset() const;
  void StopMoving();

  bool CatchDrag(Vec2 travelled) override;
  void DragBy(Vec2 screen_delta) override;
  void ReleaseDrag() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// After its content has been laid out.
  int StartOrder() const override { return 1; }
  void OnFrame() override;
  void OnHide() override;

 private:
  friend class CenterOnChild;

  int Along() const { return _axis == Axis::Horizontal ? 0 : 1; }
  Rect ContentBounds() const;
  Handle<CenterOnChild> Centring() const;
  void Coast(float seconds);

  Axis _axis;
  float _velocity = 0, _dragged = 0;
  bool _dragging = false, _coasting = false, _placed = false;
};

}  // namespace engine
