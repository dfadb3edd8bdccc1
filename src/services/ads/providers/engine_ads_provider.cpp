/*
 * Plays rewarded videos from the platform's ads service: Init sets up the client and the result
 * callback, StartShow counts and plays, and HandleShowResult completes the show.
 */
#include "services/ads/providers/engine_ads_provider.h"

#include "framework/util/callback_guard.h"
#include "profile/player_profile.h"
#include "services/ads/ad_mediation.h"

namespace tollimo {

EngineAdsProvider::EngineAdsProvider() : AdAdapter(AdManagerType::Video, ads::Providers::EngineAds()) {}

void EngineAdsProvider::Init(engine::Handle<engine::Object>) {
  if (_IsInitialized) return;
  _sdk.Initialize(GAMEID, /*test_mode=*/false);
  // Each show passes these same options, so the callback is set once, before the adapter counts as
  // initialized.
  options.on_result = CallbackGuard::VerifyCallback(this, [this](Client::Result result) { HandleShowResult(result); });
  _IsInitialized = true;
}

void EngineAdsProvider::StartShow() {
  if (!IsSupported()) return Complete(false);
  if (!IsReady() || _sdk.IsShowing()) return;
  CountVideoStarted(PlayerProfile::EngineVideoStarted, PlayerProfile::SetEngineVideoStarted);
  _sdk.Show(ZONEID, options);
}

void EngineAdsProvider::HandleShowResult(Client::Result result) {
  // Any other result, whatever its cause, completes with false and is not counted.
  const bool finished = result == Client::Result::Finished;
  if (finished) CountVideoCompleted(PlayerProfile::EngineVideoCompleted, PlayerProfile::SetEngineVideoCompleted);
  Complete(finished);
}

}  // namespace tollimo
