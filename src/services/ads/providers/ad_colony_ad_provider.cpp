/*
 * Connects the AdColony client to the common adapter for rewarded videos. The constructor
 * subscribes to the client's events, Init configures it once with the app and its single zone, and
 * StartShow counts the start and plays that zone. The outcome comes back through the events: the
 * reward result settles a video that was shown, and the finish events settle only one that was
 * not.
 */
#include "services/ads/providers/ad_colony_ad_provider.h"

#include "framework/util/util.h"
#include "profile/player_profile.h"
#include "services/ads/ad_mediation.h"

namespace tollimo {

AdColonyAdProvider::AdColonyAdProvider() : AdAdapter(AdManagerType::Video, ads::Providers::AdColony) { AddEvents(); }

void AdColonyAdProvider::AddEvents() {
  _sdk.OnVideoStarted.Add(this, &AdColonyAdProvider::onVideoStarted);
  _sdk.OnVideoFinished.Add(this, &AdColonyAdProvider::onVideoFinished);
  _sdk.OnVideoFinishedWithInfo.Add(this, &AdColonyAdProvider::onVideoFinishedWithInfo);
  _sdk.OnAdAvailabilityChange.Add(this, &AdColonyAdProvider::onAdAvailabilityChange);
  _sdk.OnV4VCResult.Add(this, &AdColonyAdProvider::onV4VCResult);
}

void AdColonyAdProvider::RemoveEvents() {
  _sdk.OnVideoStarted.Remove(this);
  _sdk.OnVideoFinished.Remove(this);
  _sdk.OnVideoFinishedWithInfo.Remove(this);
  _sdk.OnAdAvailabilityChange.Remove(this);
  _sdk.OnV4VCResult.Remove(this);
}

bool AdColonyAdProvider::IsReady() const { return _sdk.IsAvailable(ZoneId); }

void AdColonyAdProvider::Init(engine::Handle<engine::Object>) {
  if (_IsInitialized) return;
  _sdk.Configure(GameConfig::BundleVersion, AppId, {ZoneId});
  _IsInitialized = true;
}

void AdColonyAdProvider::StartShow() {
  if (!IsReady()) return;
  CountVideoStarted(PlayerProfile::AdColonyStarted, PlayerProfile::SetAdColonyStarted);
  _sdk.Show(ZoneId);
}

void AdColonyAdProvider::onVideoStarted() { Util::Log("[AdColony] Video started"); }

void AdColonyAdProvider::onVideoFinished(bool isAdShown) {
  // A shown video is left open here, because onV4VCResult completes it; completing it here as well
  // would answer before the reward is known.
  if (!isAdShown) Complete(false);
}

void AdColonyAdProvider::onVideoFinishedWithInfo(const platform::AdColonyClient::Ad& ad) { onVideoFinished(ad.shown); }

void AdColonyAdProvider::onAdAvailabilityChange(bool avail, const std::string& zoneId) {
  Util::Log((avail ? "[AdColony] A video is available in " : "[AdColony] No video is available in ") + zoneId);
}

// A refused reward still completes the show, with false, but adds nothing to the completed count.
void AdColonyAdProvider::onV4VCResult(bool success, const std::string&, int) {
  if (success) CountVideoCompleted(PlayerProfile::AdColonyCompleted, PlayerProfile::SetAdColonyCompleted);
  Complete(success);
}

}  // namespace tollimo
