#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace tollimo {

/// Lets the back key close a popup, by clicking its close button. It goes on the object that is shown and hidden:
///
///   frame.root.Add<BackKeyButtonHandler>(popup.CloseButton);
class BackKeyButtonHandler final : public engine::Component {
 public:
  engine::Handle<engine::Button> closeButton;

  explicit BackKeyButtonHandler(engine::Handle<engine::Button> button = {}) : closeButton(button) {}

 private:
  void OnShow() override;
};

}  // namespace tollimo
