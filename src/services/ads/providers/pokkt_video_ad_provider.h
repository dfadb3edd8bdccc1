#pragma once

#include "platform/ad_networks.h"
#include "services/ads/providers/ad_adapter.h"

namespace tollimo {

/// Rewarded videos from Pokkt. The first is cached by the first Refresh, not by Init, and from then on the adapter
/// counts as ready until caching fails.
class PokktVideoAdProvider final : public AdAdapter {
 public:
  PokktVideoAdProvider();
  ~PokktVideoAdProvider() override { RemoveEvents(); }

  bool IsSupported() const { return true; }
  bool IsReady() const override { return _IsReady; }
  void Init(engine::Handle<engine::Object> go) override;
  void Refresh() override;

  void AddEvents();
  void RemoveEvents();

 private:
  void StartShow() override;

  void HandleVideoCacheCompleted() { _IsReady = true; }
  void HandleVideoCacheFailed() { _IsReady = false; }
  void HandleVideoCompletedEvent();
  void HandleVideoSkippedEvent();
  void HandleVideoClosedEvent(const std::string& screenName, bool isRewarded);

  const std::string APPLICATION_ID = GameConfig::PokktApplicationId(), SECURITY_KEY = GameConfig::PokktSecurityKey();
  platform::PokktClient& _sdk = platform::PokktClient::Current();
  bool _IsReady = false;
};

}  // namespace tollimo
