/*
 * Declares the adapter that subscribes to a shared AdColony client when it is built and
 * unsubscribes when it is destroyed.
 */
#pragma once

#include "platform/ad_networks.h"
#include "services/ads/providers/ad_adapter.h"

namespace tollimo {

/// Rewarded videos from AdColony, which loads them by itself. It never calls the close callback.
class AdColonyAdProvider final : public AdAdapter {
 public:
  AdColonyAdProvider();
  ~AdColonyAdProvider() override { RemoveEvents(); }

  bool IsSupported() const { return true; }
  bool IsReady() const override;
  void Init(engine::Handle<engine::Object> go) override;
  void Refresh() override {}

  void AddEvents();
  void RemoveEvents();

 private:
  void StartShow() override;

  void onVideoStarted();
  void onVideoFinished(bool isAdShown);
  void onVideoFinishedWithInfo(const platform::AdColonyClient::Ad& ad);
  void onAdAvailabilityChange(bool avail, const std::string& zoneId);
  void onV4VCResult(bool success, const std::string& name, int amount);

  const std::string AppId = GameConfig::AdColonyAppId(), ZoneId = GameConfig::AdColonyZoneId();
  // The adapter borrows this client and does not own it, so it takes its handlers off again on
  // destruction. As a member it is bound before the constructor's body runs, which AddEvents
  // relies on.
  platform::AdColonyClient& _sdk = platform::AdColonyClient::Current();
};

}  // namespace tollimo
