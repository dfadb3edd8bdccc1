#include "ui/popup_manager/video_offer.h"

#include "platform/device.h"

namespace tollimo::video_offer {

bool IsOnline() { return platform::Device::Current().InternetReachability() != platform::Reachability::NotReachable; }

bool IsReady() {
  // PENDING(ads): return AdManager::Video()->IsReady();
  return false;
}

JsonObject Providers() {
  // PENDING(ads): return {{"PROV", AdManager::Video()->FirstReadyProvider()}, {"PROV_AVAIL",
  // AdManager::Video()->ReadyProviderParameter()}};
  return {{"PROV", ""}, {"PROV_AVAIL", ""}};
}

void Show([[maybe_unused]] std::function<void(bool watched)> done, [[maybe_unused]] std::function<void()> closed) {
  // PENDING(ads): AdManager::Video()->ShowAd(std::move(done), std::move(closed));
}

}  // namespace tollimo::video_offer
