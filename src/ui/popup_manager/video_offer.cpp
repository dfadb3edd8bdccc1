/*
 * Gathers the checks, the sound handling and the bookkeeping around a rewarded video. A caller
 * takes Providers() before the show, calls SilenceGame and Show, resumes the game in the
 * callbacks, and ends with one of the Grant or Refuse functions. Nothing is kept here between
 * calls: the state lives in AdManager, the audio and PlayerProfile.
 */
#include "ui/popup_manager/video_offer.h"

#include "character/main_controller.h"
#include "engine/audio/audio.h"
#include "framework/device/etcetera.h"
#include "framework/messaging/message_broker.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "services/ads/ad_manager.h"

namespace tollimo::video_offer {
namespace {

void AlertUnfinished(const std::string& title) {
  Etcetera::ShowAlert(title, "You need to watch the entire video.", "OK");
}

}  // namespace

bool IsOnline() { return platform::Device::Current().IsOnline(); }

bool IsReady() { return AdManager::Video().IsReady(); }

// The connection comes first, so offline the providers are not asked at all.
bool IsAvailable() { return IsOnline() && IsReady(); }

JsonObject Providers() {
  IAdManager& videos = AdManager::Video();
  return {{"PROV", videos.FirstReadyProvider()}, {"PROV_AVAIL", videos.ReadyProviderParameter()}};
}

JsonObject Availability() {
  // The two can differ: offline, "VID_AVAIL" is false while a provider may still have a video
  // loaded.
  return {{"VID_AVAIL", IsAvailable()}, {"PROV_AVAIL", AdManager::Video().ReadyProviderParameter()}};
}

void AlertOffline(const std::string& title) {
  Etcetera::ShowAlert(title, "Please check the internet connection and try again.", "Ok");
}

// Needs a ResumeGame on every way out, or the sound stays paused. Both work without a
// MainController, and then only the sound changes.
void SilenceGame() {
  engine::Audio::SetPaused(true);
  if (MainController::instance) MainController::instance->StopListeningAndTalking();
}

void ResumeGame() {
  engine::Audio::SetPaused(false);
  if (MainController::instance) MainController::instance->StartListeningTalking();
}

void Show(std::function<void(bool watched)> done, std::function<void()> closed) {
  AdManager::Video().ShowAd(std::move(done), std::move(closed));
}

void GrantEnergy(const JsonObject& providers) {
  PlayerProfile::UpdateVideoRefillCount(1);
  // UpdateEnergy takes a change and not a new level: at 30 of 100 this adds 70. It comes before
  // the event, so subscribers already see the full battery.
  PlayerProfile::UpdateEnergy(PlayerProfile::MaxEnergy() - PlayerProfile::Energy());
  MessageBroker::Publish(Messages::LowEnergyFillSuccess, providers);
}

void GrantCoins(int coins, const JsonObject& providers) {
  PlayerProfile::UpdateCoins(coins);
  MessageBroker::Publish(Messages::LessCoinFillSuccess, providers);
  // Counts the video, so it is given 1 however many coins were granted.
  PlayerProfile::UpdateCoinsEarnedInVideo(1);
}

void RefuseEnergy(const JsonObject& providers) {
  MessageBroker::Publish(Messages::LowEnergyFillFailed, providers);
  PlayerProfile::UpdateLadooVideoRefillFail(1);
  AlertUnfinished("Energy Refill");
}

void RefuseCoins(const JsonObject& providers, const std::function<void()>& beforeAlert) {
  MessageBroker::Publish(Messages::LessCoinFillFailed, providers);
  PlayerProfile::UpdateCoinVideoRefillFail(1);
  // Called without a check, and an empty std::function would throw, so pass one that does nothing
  // if there is nothing to do.
  beforeAlert();
  AlertUnfinished("Coin Refill");
}

}  // namespace tollimo::video_offer
