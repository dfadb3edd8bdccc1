#pragma once

#include "platform/ad_networks.h"
#include "services/ads/providers/ad_adapter.h"

namespace tollimo {

/// Holds one Ad Manager interstitial at a time, and passes on its events.
class InterstitialSlot : public engine::Tracked {
 public:
  using Request = platform::AdManagerInterstitial::Request;

  /// Raised with the slot empty again.
  engine::Event<> OnClosed;
  engine::Event<const std::string&> OnFailedToLoad;

  /// Destroys the one that it held.
  void Load(const std::string& unitPath, const Request& request);
  bool IsLoaded() const { return _ad && _ad->IsLoaded(); }
  /// If none is loaded, it empties the slot and returns false.
  bool TryShow();

 private:
  void Empty();
  std::shared_ptr<platform::AdManagerInterstitial> _ad;
};

/// Keeps an interstitial of the built-in ad unit loaded for the whole run, online or not.
class DFPInterstitialAdProvider {
 public:
  static constexpr DeploymentValue AD_UNIT_ID = GameConfig::DFP_AD_UNIT_ID;
  /// Raised after the next interstitial has been asked for.
  static inline engine::Event<> OnAdClosed;
  static inline engine::Event<> OnAdFailedToLoad;

  static void Initialize() { CreateAndLoadInterstitial(); }
  static void CreateAndLoadInterstitial();
  static InterstitialSlot::Request CreateAdRequest();
  static bool IsLoaded() { return Interstitial().IsLoaded(); }
  /// With nothing loaded it starts a fresh load instead.
  static void ShowInterstitialAd();

 private:
  static InterstitialSlot& Interstitial();
  static void HandleAdClosed();
  static void HandleAdFailedToLoad(const std::string& message);
};

/// Interstitials from that loader. It counts nothing, and never calls the close callback.
class DFPProvider final : public AdAdapter {
 public:
  DFPProvider();

  bool IsReady() const override { return DFPInterstitialAdProvider::IsLoaded(); }
  void Init(engine::Handle<engine::Object> go) override;
  void Refresh() override { DFPInterstitialAdProvider::CreateAndLoadInterstitial(); }
  using AdAdapter::ShowAd;
  void ShowAd(const JsonObject& config, AdCallback callback) override;

 private:
  bool AcceptsShow() const override { return true; }
  void StartShow() override { DFPInterstitialAdProvider::ShowInterstitialAd(); }
  void HandleOnAdClosed() { Complete(true); }
  void HandleOnAdFailedToLoad() { Complete(false); }
};

/// Interstitials of the ad unit that the game settings name, or else of the built-in one. It loads only while online,
/// and never calls the close callback.
class DFPProviderThirdParty final : public AdAdapter {
 public:
  DFPProviderThirdParty();

  bool IsReady() const override { return IsLoaded(); }
  bool IsLoaded() const { return Interstitial.IsLoaded(); }
  void Init(engine::Handle<engine::Object> go) override;
  void Refresh() override { CreateAndLoadInterstitial(AdUnitId); }

  void CreateAndLoadInterstitial(const std::string& adId);
  static InterstitialSlot::Request CreateAdRequest();
  /// With nothing loaded it starts a fresh load instead.
  void ShowInterstitialAd();

 private:
  bool AcceptsShow() const override { return true; }
  void StartShow() override { ShowInterstitialAd(); }
  void HandleAdClosed();
  void HandleAdFailedToLoad() { Complete(false); }

  const std::string AdUnitId = GameConfig::DFP_AD_UNIT_ID();
  InterstitialSlot Interstitial;
};

}  // namespace tollimo
