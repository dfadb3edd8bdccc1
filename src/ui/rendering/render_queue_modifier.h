#pragma once

#include <optional>
#include <vector>

#include "engine/render/widget.h"

namespace tollimo {

/// Keeps all that its object and the children draw, such as an effect, just in front of a widget or just behind it,
/// whatever depth that widget is given. No screen uses it.
class RenderQueueModifier final : public engine::Component {
 public:
  enum class RenderType { FRONT, BACK };

  engine::Handle<engine::Widget> m_target;
  RenderType m_type = RenderType::FRONT;

 private:
  void OnCreate() override { _renderers = object().GetAllInChildren<engine::Drawable>(); }
  void OnLateFrame() override;

  std::vector<engine::Handle<engine::Drawable>> _renderers;
  std::optional<int> _lastQueue;
};

}  // namespace tollimo
