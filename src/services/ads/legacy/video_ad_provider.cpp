/*
 * Passes the start and end of a video on to the show's callback, the provider's own events and the
 * manager's shared events, in that order.
 */
#include "services/ads/legacy/video_ad_provider.h"

#include <utility>

#include "framework/util/text.h"
#include "framework/util/util.h"
#include "services/ads/legacy/video_ad_manager.h"

namespace tollimo::video_ads {

void IVideoAdProvider::FireOnAdStart() {
  Util::Log("[IVideoAdProvider] " + ProviderName() + " FireOnAdStart");
  OnAdStart();
  VideoAdManager::FireOnVideoAdStarted();
}

void IVideoAdProvider::FireOnAdEnd(bool hasCompleted) {
  Util::Log(Util::Format("[IVideoAdProvider] {0} FireOnAdEnd hasCompleted:{1}", ProviderName(), hasCompleted));
  // Counted first, so the callback and both events see the new total.
  if (hasCompleted) ++VideoAdManager::VideoAdsWatched;
  // The member is emptied before the call, so a callback that starts another show can store a new
  // one without losing it.
  if (const Callback callback = std::exchange(_OnAdEndCallback, nullptr)) callback(hasCompleted);
  OnAdEnd(hasCompleted);
  VideoAdManager::FireOnVideoAdEnded(hasCompleted);
}

Json IVideoAdProvider::GetParameterValue(const JsonObject& parameters, std::string_view key, Json defaultValue) {
  return parameters.Has(key) ? parameters[key] : defaultValue;
}

}  // namespace tollimo::video_ads
