#pragma once

#include "engine/ui/scroll_view.h"

namespace tollimo {

/// Shrinks a cell of a scrolling row as it leaves the middle of the window. No screen uses it.
class ScaleScrollItem final : public engine::Component {
 public:
  /// The share of its size that it has lost once it is a whole cell away.
  static constexpr float downScale = 0.2f;

 private:
  void OnStart() override;
  void OnLateFrame() override;

  engine::Handle<engine::ScrollView> _view;
  float m_ScaleAnimationArea = 0;
  engine::Vec3 m_CachedLocalScale{1};
};

}  // namespace tollimo
