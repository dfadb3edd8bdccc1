#include "ui/rendering/render_queue_modifier.h"

namespace tollimo {

void RenderQueueModifier::OnLateFrame() {
  if (!m_target || !m_target->IsLive()) return;
  const int queue = m_target->object().TotalDepth() + (m_type == RenderType::FRONT ? 1 : -1);
  if (queue == _lastQueue) return;
  _lastQueue = queue;
  // Parents come first in the list, and a child's depth is added to theirs.
  for (const auto& renderer : _renderers) {
    if (renderer) renderer->object().depth += queue - renderer->object().TotalDepth();
  }
}

}  // namespace tollimo
