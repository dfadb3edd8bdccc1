#pragma once

#include <memory>
#include <vector>

#include "services/ads/ad_provider.h"

namespace tollimo {

namespace AdManagerType {
inline constexpr char Interstitial[] = "Interstitial";
inline constexpr char Video[] = "Video";
inline constexpr char Offerwall[] = "Offerwall";
}  // namespace AdManagerType

/// Mediates between the networks that serve one type of ad: it tells whether any has an ad, and picks the one that
/// shows the next. A show that finds no network calls nobody back, so ask IsReady first.
class IAdManager {
 public:
  using ProviderList = std::vector<std::unique_ptr<IAdProvider>>;

  virtual ~IAdManager() = default;

  virtual std::string AdType() const = 0;
  virtual const ProviderList& Providers() = 0;
  /// Whether any provider is.
  virtual bool IsInitialized();
  /// Whether any active provider is, of whatever group.
  virtual bool IsReady();
  /// Only tells whether the provider is in the list.
  virtual bool IsProvReady(const std::string& prov);
  /// The names of all ready providers, active or not, joined by commas.
  virtual std::string ReadyProviderParameter();
  /// Whatever that provider's readiness, activity and group.
  virtual void ShowAdForProv(const std::string& prov, AdCallback callback, AdClosedCallback closeCallBack);
  virtual void RefreshAdForProv(const std::string& prov);
  /// Appends and initialises the providers that the ad settings have gained.
  virtual void RefreshProviderList() = 0;
  /// The name of the first ready and active provider, or the empty text.
  virtual std::string FirstReadyProvider();
  virtual void Init(engine::Handle<engine::Object> go) = 0;
  /// Has the providers that are not ready ask for an ad.
  virtual void Refresh() = 0;
  virtual void ShowAd(AdCallback callback) = 0;
  virtual void ShowAd(AdCallback callback, AdClosedCallback closeCallback) = 0;
  /// The provider of that name, or null.
  virtual IAdProvider* operator[](const std::string& key);
  virtual bool Contians(const std::string& key);
  /// Null unless this manager serves videos.
  virtual IAdProvider* GetVideoProvider(const std::string& name);

  /// Draws 1 or 2, with the chance that the game settings give that type of ad.
  static int GetProviderGroup(const std::string& admgrType);
  bool IsReadyProviderForGrp(int grp);
  /// The first ready and active provider of the drawn group, else of the other group, else null.
  IAdProvider* GetReadyProvider();

  /// From the minimum up to but not including the maximum.
  static float GetRandomNumber(float minimum, float maximum);
  static int GetRandomNumber(int minimum, int maximum);

 private:
  IAdProvider* FirstProvider(const std::function<bool(const IAdProvider&)>& matches);
  IAdProvider* FirstReadyInGroup(int grp);
};

}  // namespace tollimo
