/*
 * Offers a video in return for coins or energy and settles what the player gets. Each offer opens
 * a popup, whose answer either closes the matter or starts the video, and the video's result then
 * grants or refuses the reward. The game is silenced just before a video and resumed by its result
 * or by closing. Callbacks that use the manager go through VerifyCallback.
 */
#include <algorithm>

#include "content/video_config.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/callback_guard.h"
#include "shell/game_scene_manager.h"
#include "ui/alerts/popup_script.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {
namespace {

using CallbackGuard::VerifyCallback;

void AskInAlert(const VideoConfig& config, PopupManager::Callback answer) {
  PopupManager::Instance->ShowConfigurablePopup("Coin", config.Title(), config.Message(), config.PositiveButtonText(),
                                                config.NegativeButtonText(), config.CanSwapButton(),
                                                config.IsShortCircuit(), std::move(answer));
}

}  // namespace

// The callback gets false when the offer is declined and true once a video has ended, with the
// status telling whether it was watched through. With no coin config nothing opens and it is not
// called.
void GameSceneManager::ShowVideoForCoins(int RequiredCoins,
                                         std::function<void(bool ended, PurchaseStatus status)> callback) {
  const auto config = VideoPopupManager::CoinConfig();
  if (!config) return;
  // The larger amount wins: 30 coins needed with a minimum of 50 grants 50, while 80 needed grants
  // 80.
  const int reward = std::max(RequiredCoins, config->MinReward());
  // Taken as the offer opens and copied into the callbacks, so later messages and grants describe
  // the moment of the offer.
  const JsonObject availability = video_offer::Availability(), providers = video_offer::Providers();
  const auto report = [callback](bool ended, PurchaseStatus status) {
    if (callback) callback(ended, status);
  };

  const auto onResult = VerifyCallback(this, [=, this](bool watched) {
    video_offer::ResumeGame();
    if (watched) {
      video_offer::GrantCoins(reward, providers);
      report(true, PurchaseStatus::Success);
    } else {
      video_offer::RefuseCoins(providers, [&] { report(true, PurchaseStatus::Cancelled); });
    }
    CloseVideoPopup();
  });

  const auto onAnswer = [=, this](bool accepted) {
    PopupManager& popups = *PopupManager::Instance;
    // While no video can start, the offer stays up for another try.
    popups.PopupAlert->SetCloseOnTap(!accepted);
    if (!accepted) {
      MessageBroker::Publish(Messages::LessCoinClosed, availability);
      report(false, PurchaseStatus::Cancelled);
      return CloseVideoPopup();
    }
    // These two returns report nothing and leave the popup open, so the callback is still owed an
    // answer when the player tries again.
    if (!video_offer::IsOnline()) return video_offer::AlertOffline("Alert");
    if (!video_offer::IsReady()) return;
    MessageBroker::Publish(Messages::LessCoinVideoTap);
    video_offer::SilenceGame();
    video_offer::Show(onResult, VerifyCallback(this, [this] { CloseVideoPopup(); }));
    popups.HideConfigurablePopup();
  };
  AskInAlert(*config, VerifyCallback(this, onAnswer));
}

void GameSceneManager::ShowVideoForEnergy() {
  const auto config = VideoPopupManager::EnergyConfig();
  if (!config) return;
  // Kept for the answer, so that the popup hidden is of the kind that was opened.
  const bool custom = config->IsCustom();
  const auto onAnswer = VerifyCallback(this, [this, custom, availability = video_offer::Availability()](bool accepted) {
    if (accepted) {
      PlayVideoForEnergy(VerifyCallback(this, [this] { CloseVideoPopup(); }));
    } else {
      MessageBroker::Publish(Messages::LowEnergyClosed, availability);
      CloseVideoPopup();
    }
    // Unlike the coin offer, this popup goes after either answer, even if no video could start.
    custom ? PopupManager::Instance->HideCustomVideoPopup() : PopupManager::Instance->HideConfigurablePopup();
  });
  if (!custom) return AskInAlert(*config, onAnswer);
  PopupManager::Instance->ShowCustomVideoPopup(config->Title(), config->Message(), config->IsShortCircuit(), onAnswer);
}

// When offline or not ready it returns without calling close. The result handler uses no member of
// the manager, only what it has captured.
void GameSceneManager::PlayVideoForEnergy(std::function<void()> close) {
  if (!video_offer::IsOnline()) return video_offer::AlertOffline("Purchase");
  if (!video_offer::IsReady()) return;
  const auto onResult = [close, providers = video_offer::Providers()](bool watched) {
    video_offer::ResumeGame();
    watched ? video_offer::GrantEnergy(providers) : video_offer::RefuseEnergy(providers);
    if (close) close();
  };
  MessageBroker::Publish(Messages::LowEnergyVideoTap);
  video_offer::SilenceGame();
  video_offer::Show(onResult, close);
}

// Hides no popup; the answer handlers do that. ResumeGame has to bear repeats, since a finished
// video calls it directly and again through here, and a declined offer calls it with nothing
// silenced.
void GameSceneManager::CloseVideoPopup() { video_offer::ResumeGame(); }

}  // namespace tollimo
