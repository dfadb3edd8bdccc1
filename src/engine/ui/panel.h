#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Makes its object a panel: a sheet of that size, about its origin, outside which nothing on it is drawn or touched.
class Panel final : public Component {
 public:
  explicit Panel(Vec2 size) { object().clip = Rect::Around(Vec2(0), size); }
};

}  // namespace engine
