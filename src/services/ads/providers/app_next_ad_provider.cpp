/*
 * Plays either rewarded videos or interstitials from Appnext, as the constructor's type decides.
 * Init creates the one ad object for that type, hooks up its events and starts the first load;
 * StartShow then plays it. The events finish the show: a video is completed when it ends, an
 * interstitial when it is closed, and both then load the next ad.
 */
#include "services/ads/providers/app_next_ad_provider.h"

#include <utility>

#include "framework/util/util.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "services/ads/ad_mediation.h"

namespace tollimo {

AppNextAdProvider::AppNextAdProvider(AdContentType type)
    : AdAdapter(type == AdContentType::Interstitial ? AdManagerType::Interstitial : AdManagerType::Video,
                ads::Providers::AppNext),
      CurrentAdType(type) {}

void AppNextAdProvider::Init(engine::Handle<engine::Object>) {
  if (_IsInitialized) return;
  if (ServesInterstitials()) {
    interstitial = platform::AppnextAd::CreateInterstitial(GameConfig::AppNextInterstitialPlacementId());
  } else {
    rewardedVideo = platform::AppnextAd::CreateRewarded(PLACEMENTID);
    rewardedVideo->OnVideoEnded.Add(this, &AppNextAdProvider::onVideoEnded);
  }
  // Ad() dereferences the pointer that was filled just above, so the ad must exist before these
  // lines run.
  Ad().OnLoaded.Add(this, &AppNextAdProvider::onAdLoaded);
  Ad().OnClicked.Add(this, &AppNextAdProvider::onAdClicked);
  Ad().OnClosed.Add(this, &AppNextAdProvider::onAdClosed);
  Ad().OnError.Add(this, &AppNextAdProvider::onAdError);
  _IsInitialized = true;
  Refresh();
}

void AppNextAdProvider::Refresh() {
  // Before Init there is no ad object for Ad() to refer to, so the flag is tested first.
  if (_IsInitialized && platform::Device::Current().IsOnline()) Ad().Load();
}

void AppNextAdProvider::StartShow() {
  if (!IsReady()) return;
  // Set ahead of the call to Show, so that an error raised during it counts as a failed show.
  _isShowing = true;
  ServesInterstitials() ? ShowInterstitialAd() : ShowVideoAd();
}

void AppNextAdProvider::ShowVideoAd() {
  CountVideoStarted(PlayerProfile::AppNextStarted, PlayerProfile::SetAppNextStarted);
  rewardedVideo->SetBackButtonCanClose(false);
  rewardedVideo->SetVideoLength("15");
  rewardedVideo->Show();
}

void AppNextAdProvider::ShowInterstitialAd() {
  interstitial->SetBackButtonCanClose(false);
  interstitial->SetAutoPlay(true);
  interstitial->SetCreativeType("static");
  interstitial->SetOrientation("portrait");
  interstitial->Show();
}

void AppNextAdProvider::onAdLoaded() { Util::Log("[AppNext] Ad loaded"); }

void AppNextAdProvider::onAdClicked() { Util::Log("[AppNext] Ad clicked"); }

void AppNextAdProvider::onAdClosed() {
  // A video's completion callback stays: the network may report its end after its closing.
  _isShowing = false;
  NotifyClosed();
  if (!ServesInterstitials()) return;
  Complete(true);
  CountInterstitial(PlayerProfile::AppnextInterstitial, PlayerProfile::SetAppnextInterstitial);
  Refresh();
}

void AppNextAdProvider::onAdError(const std::string& error) {
  Util::Log("[AppNext] " + error);
  // The flag is cleared as it is read, so a second error for the same show does not complete it
  // again.
  if (std::exchange(_isShowing, false)) Complete(false);
}

void AppNextAdProvider::onVideoEnded() {
  CountVideoCompleted(PlayerProfile::AppNextCompleted, PlayerProfile::SetAppNextCompleted);
  Complete(true);
  Refresh();
}

}  // namespace tollimo
