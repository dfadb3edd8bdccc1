/*
 * Opens what the player is offered when short of coins or energy, and the rate-us, update, share
 * and mystery box panels. The offers ask video_offer whether a video can be shown, and
 * GameSceneManager then runs it. Panels whose pictures may still be loading go through ShowWhole,
 * which may call back later, so those callbacks hold copies of the texts and a handle to the
 * manager. The panels are handed in from outside, and only the two IsShowing queries accept a
 * missing one.
 */
#include "content/rules/local_notification_config.h"
#include "content/spin_rewards.h"
#include "content/video_config.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"
#include "services/sharing/share_panel_script.h"
#include "shell/game_scene_manager.h"
#include "ui/app_store/force_update_popup.h"
#include "ui/app_store/rate_us_popup_script.h"
#include "ui/mystery_box/mystery_box_select_script.h"
#include "ui/mystery_box/mystery_box_timer_popup.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/popup_manager/video_offer.h"
#include "ui/video_popup/custom_video_popup.h"
#include "ui/video_popup/less_coin_popup.h"
#include "ui/video_popup/low_energy_popup_script.h"

namespace tollimo {

void PopupManager::ShowPurchasePopup(bool requiresLadoos, int amtRequired, PurchaseCallback callback) {
  // Captured by value, since the gate answers long after this returns. The video and the balance
  // are looked up only then, so they are current.
  ShowParentGate([=](bool passed) {
    const auto coinVideo = VideoPopupManager::CoinConfig();
    if (!passed || requiresLadoos || !coinVideo || coinVideo->MaxReward() < amtRequired || !video_offer::IsAvailable())
      return;
    // Asks only for what is missing: for a price of 500 and a balance of 380, that is 120 coins.
    GameSceneManager::Instance->ShowVideoForCoins(amtRequired - PlayerProfile::Coins(), callback);
  });
}

void PopupManager::ShowLowCoinVideoPopup(int amtRequired, PurchaseCallback callback) {
  // Set before the panel opens, so that it has the amount when Show runs.
  LessCoinPopupPanel->RequiredCoins = amtRequired;
  LessCoinPopupPanel->Show(std::move(callback));
}

void PopupManager::ShowLowEnergyPopup(Text viaAction) {
  // Keeps a repeated request from being counted and published twice while the panel is up.
  if (IsShowingLowEnergyPopup()) return;
  // Asked once, so that the count, the published event and the choice below agree even if a video
  // arrives or expires meanwhile.
  const bool videoReady = video_offer::IsAvailable();
  JsonObject parameters{{"VIA", viaAction}, {"VID_AVAIL", videoReady}};
  const JsonObject providers = video_offer::Providers();
  for (const auto& [key, value] : providers) parameters.Set(key, value);
  (videoReady ? PlayerProfile::UpdateLowEnergyShownWithVideoCount : PlayerProfile::UpdateLowEnergyShownCount)(1);
  MessageBroker::Publish(Messages::LowEnergyShown, parameters);
  if (videoReady) return GameSceneManager::Instance->ShowVideoForEnergy();

  // Whole hours, rounded down: 9000 seconds give "2 hours", and 5400 give "1 hour".
  const int hours = LocalNotifcationConfig::EnergyRefillSeconds() / 3600;
  ShowStartupPopup(
      "Out of Energy",
      Util::Format("Your battery will refill in {0} hour{1}. Please try later!", hours, hours > 1 ? "s" : ""), "Ok",
      {});
}

bool PopupManager::IsShowingLowEnergyPopup() const { return LowEnergyPopup && LowEnergyPopup->ActiveInHierarchy(); }

void PopupManager::ShowCustomVideoPopup(Text title, Text message, bool isShortCircuit, Callback callback) {
  // The texts are references to the caller's strings, so they are copied for a callback that may
  // run after the caller has returned.
  ShowWhole(VideoPopup->object(), [self = engine::Handle<PopupManager>(this), title = std::string(title),
                                   message = std::string(message), isShortCircuit, callback] {
    if (!self) return;
    self->VideoPopup->SetActive(true);
    self->VideoPopup->Show(title, message, isShortCircuit, callback);
  });
}

void PopupManager::HideCustomVideoPopup() { VideoPopup->Hide(); }

void PopupManager::ShowRateUs() {
  if (PlayerProfile::ShouldShowTutorial()) return;
  // Checked before the figure is shown, so a repeated request changes nothing.
  if (RateUsPopup->ActiveInHierarchy()) return;
  UITollimo->Show();
  RateUsPopup->Show();
}

// Unlike ShowRateUs, this is not held back by the tutorial or by a panel that is already up.
void PopupManager::ShowForceUpdate(Text buttonText, Text descText, Text imgURL) {
  UITollimo->Show();
  ForceUpdatePanel->Show(buttonText, descText, imgURL);
}

void PopupManager::ShowSharePanel(Callback callback, int rewType, Text text) {
  ShowWhole(SharePanel->object(),
            [self = engine::Handle<PopupManager>(this), callback, rewType, text = std::string(text)] {
              // The cast checks nothing, so rewType must be a value of ShareRewardType.
              if (self) self->SharePanel->ShowSharePanel(callback, text, static_cast<ShareRewardType>(rewType));
            });
}

void PopupManager::ShowMysteryBoxSelection(Text configType) {
  // Without this, a second request would change the spin type under a selection that is already
  // open.
  if (MysteryBoxSelectPanel->ActiveInHierarchy()) return;
  MysteryBoxSelectPanel->spinType = configType.empty() ? SpinConfigTypes::Free : configType;
  // Its prize is saved as the box is tapped, before it is shown: a prize cut off with the panel is kept all the same.
  ShowWhole(MysteryBoxSelectPanel->object(), {});
}

bool PopupManager::IsShowingMysteryBoxSelection() const {
  // The close button tells the two stages apart: while it is inactive, a box is still to be
  // picked.
  return MysteryBoxSelectPanel && MysteryBoxSelectPanel->ActiveInHierarchy() &&
         !MysteryBoxSelectPanel->CloseButton->ActiveSelf();
}

void PopupManager::ShowMysteryBoxTimerPanel() { MysteryBoxTimerPanel->Show(); }

}  // namespace tollimo
