#pragma once

#include "engine/scene/component.h"

namespace tollimo {

/// Covers Tollimo in soot for as long as its object is shown, without making him count as dirty.
class ExplosionHandler final : public engine::Component {
 private:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace tollimo
