#pragma once

#include "platform/ad_networks.h"
#include "services/ads/providers/ad_adapter.h"

namespace tollimo {

/// Rewarded videos from the platform's own ads service, which loads them by itself. It never calls the close callback.
class EngineAdsProvider final : public AdAdapter {
 public:
  EngineAdsProvider();

  bool IsSupported() const { return _sdk.IsSupported(); }
  bool IsReady() const override { return _sdk.IsInitialized() && _sdk.IsReady(); }
  void Init(engine::Handle<engine::Object> go) override;
  void Refresh() override {}

 private:
  using Client = platform::EngineAdsClient;

  void StartShow() override;
  void HandleShowResult(Client::Result result);

  const std::string GAMEID = GameConfig::EngineAdsGameId(), ZONEID = GameConfig::EngineAdsPlacement;
  Client& _sdk = Client::Current();
  Client::ShowOptions options;
};

}  // namespace tollimo
