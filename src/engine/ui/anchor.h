#pragma once

#include <optional>

#include "engine/render/widget.h"

namespace engine {

/// Keeps the edges of its object's widget tied to another widget, or to the screen. With both edges of an axis tied the
/// widget is stretched; with one it is moved.
class Anchor final : public Component {
 public:
  struct Edge {
    /// Along the target, from 0 (left, bottom) to 1.
    float relative = 0.5f;
    float offset = 0;
  };
  std::optional<Edge> left, right, bottom, top;
  /// The screen when absent.
  Handle<Widget> target;

  explicit Anchor(Handle<Widget> tied_to = {}) : target(std::move(tied_to)) {}

  /// It also does this late in every frame.
  void Apply();

 protected:
  void OnLateFrame() override { Apply(); }
};

}  // namespace engine
