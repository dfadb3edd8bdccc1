/*
 * Scales a cell on every frame by its distance from the middle of the view. It starts from the
 * scale saved in OnStart, so the shrinking doesn't build up.
 */
#include "ui/carousel/scale_scroll_item.h"

#include <algorithm>
#include <cmath>

namespace tollimo {

void ScaleScrollItem::OnStart() {
  m_CachedLocalScale = object().scale;
  _view = object().GetInParent<engine::ScrollView>();
  if (const auto grid = object().GetInParent<engine::Grid>()) m_ScaleAnimationArea = grid->cell_size.x;
}

void ScaleScrollItem::OnLateFrame() {
  // Without a parent grid the area stays 0, which must not be divided by.
  if (!_view || m_ScaleAnimationArea <= 0) return;
  const float cellsAway = std::abs(object().position.x + _view->Offset()) / m_ScaleAnimationArea;
  // Half a cell away gives 1 - 0.5 * 0.2 = 0.9 of the size, and from one cell on it stays at 0.8.
  object().scale = m_CachedLocalScale * (1 - std::min(cellsAway, 1.f) * downScale);
}

}  // namespace tollimo
