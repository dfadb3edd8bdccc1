/*
 * Refills the energy by either of two ways: ladoos are taken and the energy is filled on the spot,
 * while a video goes through the base class and comes back in VideoEnded. Both ways share
 * allowTouch, which Close sets again. The test button plays a video past that path, so it does not
 * reach VideoEnded.
 */
#include "ui/video_popup/low_energy_popup_script.h"

#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/callback_guard.h"
#include "profile/player_profile.h"
#include "profile/profile_hooks.h"
#include "services/ads/ad_manager.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {

LowEnergyPopupScript::LowEnergyPopupScript()
    : VideoRefillPopup({Messages::LowEnergyVideoTap, Messages::LowEnergyClosed, "Purchase"}) {}

void LowEnergyPopupScript::OnCreate() {
  // The base class connects the video and close buttons here, so leaving this out would make them
  // dead.
  VideoRefillPopup::OnCreate();
  LadooButton->OnClick.Add(this, &LowEnergyPopupScript::LaddooButtonTapped);
  VideoAdButtonOrigPosition = VideoAdButton->object().position;
  LadooButtonOrigPosition = LadooButton->object().position;
}

void LowEnergyPopupScript::LaddooButtonTapped() {
  if (PlayerProfile::Ladoos() < RequiredLadoos) {
    // The popup stays open behind this choice, so its video button has to go on answering.
    allowTouch = true;
    return PopupManager::Instance->ShowPurchasePopup(true, RequiredLadoos, {});
  }
  allowTouch = false;
  ProfileHooks::UnlockAchievement(GameConfig::AchievementsEnergyRefillId());
  PlayerProfile::UpdateLadooRefillCount(1);
  PlayerProfile::UpdateLadoos(-RequiredLadoos);
  // Passes just what is missing: with 40 of 100 left, that is 60.
  PlayerProfile::UpdateEnergy(PlayerProfile::MaxEnergy() - PlayerProfile::Energy());
  MessageBroker::Publish(Messages::LowEnergyLaddooTap);
  MessageBroker::Publish(Messages::LowEnergyLadooFillSuccess);
  Close();
}

void LowEnergyPopupScript::VideoEnded(bool watched, const JsonObject& providers) {
  watched ? video_offer::GrantEnergy(providers) : video_offer::RefuseEnergy(providers);
}

void LowEnergyPopupScript::EnableTestButtons() {
  PokktAdButton->SetEnabled(AdManager::Video().IsProvReady(ads::Providers::Pokkt));
}

void LowEnergyPopupScript::TestVideoButtonTapped(engine::Object& button) {
  IAdManager& videos = AdManager::Video();
  videos.Refresh();
  if (&button != &PokktAdButton->object() || !videos.IsProvReady(ads::Providers::Pokkt)) return;
  // Takes whatever arguments either callback brings, so one closure serves for both.
  const auto close = CallbackGuard::VerifyCallback(this, [this](auto...) { Close(); });
  videos.ShowAdForProv(ads::Providers::Pokkt, close, close);
}

}  // namespace tollimo
