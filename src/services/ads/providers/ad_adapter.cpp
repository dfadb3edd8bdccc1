/*
 * Gives every network adapter its view of the settings row and its handling of callbacks. A show
 * stores both callbacks and then starts; the derived class later reports through Complete and
 * NotifyClosed.
 */
#include "services/ads/providers/ad_adapter.h"

#include <utility>

#include "profile/player_profile.h"
#include "services/ads/ad_manager.h"

namespace tollimo {

bool AdAdapter::IsActive() const {
  // Looked up on each call instead of cached, so a change in the settings takes effect at once.
  const auto row = AdManager::GetAdConfigByAdTypeAndProv(_adType, _name);
  return row && row->IsActive();
}

int AdAdapter::Group() const {
  const auto row = AdManager::GetAdConfigByAdTypeAndProv(_adType, _name);
  return row ? row->Group() : 0;
}

void AdAdapter::ShowAd(const JsonObject& config, AdCallback callback) {
  // Passes a copy of the stored close callback, which the other overload then stores again
  // unchanged.
  ShowAd(config, std::move(callback), _AdClosedCallback);
}

void AdAdapter::ShowAd(const JsonObject&, AdCallback callback, AdClosedCallback closeCallback) {
  // Checked before anything is stored, so a refused show cannot overwrite the callbacks of one
  // still running.
  if (!AcceptsShow()) return;
  _ShowAdCallback = std::move(callback);
  _AdClosedCallback = std::move(closeCallback);
  StartShow();
}

void AdAdapter::Complete(bool success) {
  // Emptying the member first makes a second report do nothing, and lets the callback start a new
  // show whose own callback is kept.
  if (const AdCallback callback = std::exchange(_ShowAdCallback, nullptr)) callback(success);
}

void AdAdapter::NotifyClosed() {
  // A copy, since it may start another show.
  if (const AdClosedCallback callback = _AdClosedCallback) callback();
}

void AdAdapter::CountVideoStarted(int (*counter)(), void (*setCounter)(const int&)) {
  setCounter(counter() + 1);
  PlayerProfile::SetVideoStarted(PlayerProfile::VideoStarted() + 1);
}

void AdAdapter::CountVideoCompleted(int (*counter)(), void (*setCounter)(const int&)) {
  setCounter(counter() + 1);
  PlayerProfile::SetVideoCompleted(PlayerProfile::VideoCompleted() + 1);
}

void AdAdapter::CountInterstitial(int (*counter)(), void (*setCounter)(const int&)) {
  PlayerProfile::SetInterstial(PlayerProfile::Interstial() + 1);
  setCounter(counter() + 1);
}

}  // namespace tollimo
