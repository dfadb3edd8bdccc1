#pragma once

#include <optional>

#include "services/ads/ad_mediation.h"

namespace tollimo {

/// A mediation manager whose providers are the adapters for the active rows of the ad settings. Its list is built on
/// first use, and after that only ever grows at the end.
class NetworkManager : public IAdManager {
 public:
  const ProviderList& Providers() override;
  void RefreshProviderList() override;
  void Init(engine::Handle<engine::Object> go) override;
  void Refresh() override;
  void ShowAd(AdCallback callback) override;
  void ShowAd(AdCallback callback, AdClosedCallback closeCallback) override;

  /// Appends the adapter for that id, uninitialised. Null if there is no such adapter, or if it is in the list already.
  IAdProvider* AddProvider(const std::string& providerName);

 protected:
  bool HasProviders() const { return _Providers && !_Providers->empty(); }
  /// Null when nothing can be shown.
  virtual IAdProvider* ChooseProviderToShow();

  std::optional<ProviderList> _Providers;

 private:
  virtual std::unique_ptr<IAdProvider> MakeProvider(const std::string& providerName) const = 0;
  virtual void RefreshNonReadyProviders() = 0;
  void Log(const std::string& text) const;
  void LogCount(const std::string& operation);
};

class InterstitialManager final : public NetworkManager {
 public:
  std::string AdType() const override { return AdManagerType::Interstitial; }

 private:
  std::unique_ptr<IAdProvider> MakeProvider(const std::string& providerName) const override;
  /// Active or not.
  void RefreshNonReadyProviders() override;
};

/// Before each show it also has the networks that are not ready ask for a video.
class VideoManager final : public NetworkManager {
 public:
  std::string AdType() const override { return AdManagerType::Video; }
  /// The active ones only.
  void RefreshNonReadyProviders() override;

  /// "Vmax" from the first show on, whichever network shows.
  static const std::optional<std::string>& LastWatchedProvider() { return _LastWatchedProvider; }

 private:
  std::unique_ptr<IAdProvider> MakeProvider(const std::string& providerName) const override;
  IAdProvider* ChooseProviderToShow() override;

  static inline std::optional<std::string> _LastWatchedProvider;
};

}  // namespace tollimo
