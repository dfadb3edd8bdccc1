#pragma once

#include "engine/ui/scroll_view.h"

namespace engine {

/// On the content of a scroll view: springs a child to the middle of the window when asked, after each drag, and when
/// it is shown. It works while the scroll view is disabled.
class CenterOnChild final : public Component {
 public:
  /// The spring has settled: always on a later frame, and also when the child was in the middle already.
  Event<> OnFinished;
  /// Another child has been chosen.
  Event<Object&> OnCenter;
  /// Stops short of the middle rather than show a gap beyond the first or last child.
  bool keep_window_filled = false;

  explicit CenterOnChild(ScrollView& view) : _view(view) {}

  void CenterOn(Object& child);
  /// On the child nearest to where the view is heading.
  void Recenter();
  /// The child that is in the middle or on its way there. After a drag it is chosen before OnDragFinished is raised.
  Handle<Object> CenteredObject() const { return _centered; }
  bool IsMoving() const { return _moving; }

 protected:
  void OnShow() override { _recenter = !_moving; }
  void OnFrame() override;
  void OnHide() override { _moving = false; }

 private:
  friend class ScrollView;

  float OffsetFor(const Object& child) const;

  Handle<ScrollView> _view;
  Handle<Object> _centered;
  bool _moving = false, _recenter = false, _after_drag = false;
  long _asked_in_frame = 0;
};

}  // namespace engine
