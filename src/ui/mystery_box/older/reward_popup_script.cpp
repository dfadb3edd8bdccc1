/*
 * Shows and hides the popup together with the panel inside it.
 */
#include "ui/mystery_box/older/reward_popup_script.h"

#include "engine/ui/button.h"
#include "ui/mystery_box/older/mystery_box_panel_script.h"

namespace tollimo {

void RewardPopupScript::OnCreate() {
  CloseButton->OnClick.Add(this, &RewardPopupScript::CloseButtonTapped);
  ContinueButton->OnClick.Add(this, &RewardPopupScript::ContinueButtonOnTap);
}

void RewardPopupScript::ShowRewardPopup() {
  Show();
  // The panel was hidden by itself when it was built, so showing the frame is not enough. Its
  // OnShow draws and grants the prize.
  mysterboxPanel->Show();
}

void RewardPopupScript::ContinueButtonOnTap() {
  mysterboxPanel->Hide();
  Hide();
}

}  // namespace tollimo
