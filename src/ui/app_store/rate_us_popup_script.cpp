/*
 * Handles the two buttons of the request for a rating. Both end in ClosePopup, which hides
 * UITollimo too.
 */
#include "ui/app_store/rate_us_popup_script.h"

#include "engine/ui/button.h"
#include "framework/device/etcetera.h"
#include "profile/player_profile.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

void RateUsPopupScript::OnCreate() {
  RateButton->OnClick.Add(this, &RateUsPopupScript::RateButtonTapped);
  NotNowButton->OnClick.Add(this, &RateUsPopupScript::NotNowButtonTapped);
}

void RateUsPopupScript::RateButtonTapped() {
  Etcetera::ShowRateUs();
  // Set by the tap alone: nothing here learns whether a rating was given.
  PlayerProfile::SetIsAppRated(true);
  ClosePopup();
}

void RateUsPopupScript::ClosePopup() {
  PopupManager::Instance->UITollimo->Hide();
  Hide();
}

}  // namespace tollimo
