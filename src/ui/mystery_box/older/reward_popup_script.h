/*
 * Declares the popup and the function that builds it.
 */
#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

class MysteryBoxPanelScript;

/// The frame around the one-box reward panel.
class RewardPopupScript final : public engine::Component {
 public:
  // Showing it grants a prize, so it is shown through ShowRewardPopup and not while building.
  engine::Handle<MysteryBoxPanelScript> mysterboxPanel;
  // ContinueButton is the very button that the panel fades in after the count.
  engine::Handle<engine::Button> CloseButton, ContinueButton;

  void ShowRewardPopup();
  void CloseButtonTapped() { Hide(); }
  void ContinueButtonOnTap();

 private:
  void OnCreate() override;
};

RewardPopupScript& BuildRewardPopup(engine::Object& parent);

}  // namespace tollimo
