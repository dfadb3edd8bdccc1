#pragma once

#include "platform/ad_networks.h"
#include "services/ads/providers/ad_adapter.h"

namespace tollimo {

enum class AdContentType { RewardedVideo, Interstitial };

/// Rewarded videos or interstitials from Appnext; each manager has an instance of its own. A video that is closed
/// before its end calls only the close callback.
class AppNextAdProvider final : public AdAdapter {
 public:
  const AdContentType CurrentAdType;

  explicit AppNextAdProvider(AdContentType type);

  bool IsSupported() const { return true; }
  bool IsReady() const override { return _IsInitialized && Ad().IsLoaded(); }
  void Init(engine::Handle<engine::Object> go) override;
  void Refresh() override;

 private:
  bool ServesInterstitials() const { return CurrentAdType == AdContentType::Interstitial; }
  platform::AppnextAd& Ad() const { return ServesInterstitials() ? *interstitial : *rewardedVideo; }

  void StartShow() override;
  void ShowVideoAd();
  void ShowInterstitialAd();

  void onAdLoaded();
  void onAdClicked();
  void onAdClosed();
  void onAdError(const std::string& error);
  void onVideoEnded();

  const std::string PLACEMENTID = GameConfig::AppNextPlacementId();
  std::shared_ptr<platform::AppnextAd> rewardedVideo, interstitial;
  /// Tells the error of a show from that of a load, which concerns no caller.
  bool _isShowing = false;
};

}  // namespace tollimo
