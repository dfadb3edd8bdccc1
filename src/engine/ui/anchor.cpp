/*
 * Brings the target's rectangle, or the screen's, into the parent's space, then sizes and places
 * the object on each axis by its tied edges.
 */
#include "engine/ui/anchor.h"

#include "engine/render/camera.h"

namespace engine {

void Anchor::Apply() {
  const auto widget = object().Get<Widget>();
  const Rect screen = target ? target->object().ScreenRect(target->Bounds()) : Rect{Vec2(0), kScreenSize};
  const Vec2 low = object().Parent()->ScreenToLocal(screen.min), high = object().Parent()->ScreenToLocal(screen.max);

  const auto tie = [&](int axis, const std::optional<Edge>& first, const std::optional<Edge>& last) {
    // With low 0, high 200, relative 0.5 and offset 10, the edge lies at 110.
    const auto place = [&](const Edge& edge) { return glm::mix(low[axis], high[axis], edge.relative) + edge.offset; };
    if (widget && first && last) widget->size[axis] = place(*last) - place(*first);
    // Read after the size is written, so that the position follows from the stretched bounds.
    const Rect own = widget ? widget->Bounds() : Rect();
    if (first) {
      object().position[axis] = place(*first) - own.min[axis];
    } else if (last) {
      object().position[axis] = place(*last) - own.max[axis];
    }
  };
  tie(0, left, right);
  tie(1, bottom, top);
}

}  // namespace engine
