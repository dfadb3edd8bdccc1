/*
 * Plays rewarded videos from Pokkt and keeps the next one cached. The constructor subscribes to
 * the client's events, Init configures the client, and Refresh asks it to cache a video, after
 * which the cache events switch readiness on or off. A show ends in Complete(true) when the video
 * is completed or Complete(false) when it is skipped, and either way the next video is cached.
 */
#include "services/ads/providers/pokkt_video_ad_provider.h"

#include "profile/player_profile.h"
#include "services/ads/ad_mediation.h"

namespace tollimo {
namespace {

constexpr char kScreenName[] = "Home";

}  // namespace

PokktVideoAdProvider::PokktVideoAdProvider() : AdAdapter(AdManagerType::Video, ads::Providers::Pokkt) { AddEvents(); }

void PokktVideoAdProvider::AddEvents() {
  _sdk.OnCached.Add(this, &PokktVideoAdProvider::HandleVideoCacheCompleted);
  _sdk.OnCompleted.Add(this, &PokktVideoAdProvider::HandleVideoCompletedEvent);
  _sdk.OnClosed.Add(this, &PokktVideoAdProvider::HandleVideoClosedEvent);
  _sdk.OnSkipped.Add(this, &PokktVideoAdProvider::HandleVideoSkippedEvent);
  _sdk.OnCacheFailed.Add(this, &PokktVideoAdProvider::HandleVideoCacheFailed);
}

void PokktVideoAdProvider::RemoveEvents() {
  _sdk.OnCached.Remove(this);
  _sdk.OnCompleted.Remove(this);
  _sdk.OnClosed.Remove(this);
  _sdk.OnSkipped.Remove(this);
  _sdk.OnCacheFailed.Remove(this);
}

void PokktVideoAdProvider::Init(engine::Handle<engine::Object>) {
  if (_IsInitialized) return;
  _sdk.Configure(APPLICATION_ID, SECURITY_KEY);
  _sdk.SetUserId(PlayerProfile::PlayerId());
  _sdk.SetDebug(false);
  _sdk.SetPlayerView({.back_button_disabled = true, .skippable = true});
  _IsInitialized = true;
}

void PokktVideoAdProvider::Refresh() {
  // Caching waits for Init, which gives the client its application id and key.
  if (_IsInitialized) _sdk.Cache(kScreenName);
}

void PokktVideoAdProvider::StartShow() {
  CountVideoStarted(PlayerProfile::PokktStarted, PlayerProfile::SetPokktStarted);
  _sdk.Show(kScreenName);
}

void PokktVideoAdProvider::HandleVideoCompletedEvent() {
  CountVideoCompleted(PlayerProfile::PokktCompleted, PlayerProfile::SetPokktCompleted);
  Complete(true);
  Refresh();
}

void PokktVideoAdProvider::HandleVideoSkippedEvent() {
  Complete(false);
  Refresh();
}

void PokktVideoAdProvider::HandleVideoClosedEvent(const std::string&, bool isRewarded) {
  // Only a rewarded close is passed on; a skipped video has its own handler.
  if (isRewarded) NotifyClosed();
}

}  // namespace tollimo
