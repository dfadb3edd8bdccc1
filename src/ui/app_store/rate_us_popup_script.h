#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

/// Asks for a rating in the store. It may be shown again until the player has gone there.
class RateUsPopupScript final : public engine::Component {
 public:
  engine::Handle<engine::Button> RateButton, NotNowButton;

  void RateButtonTapped();
  void NotNowButtonTapped() { ClosePopup(); }
  void ClosePopup();

 private:
  void OnCreate() override;
};

RateUsPopupScript& BuildRateUsPopup(engine::Object& parent);

}  // namespace tollimo
