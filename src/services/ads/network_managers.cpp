/*
 * Turns active rows of the ad settings into network adapters and runs shows through them.
 * NetworkManager holds the shared flow, while the two derived managers decide which ids they can
 * serve and which networks get refreshed. Making an adapter and initialising it are separate
 * steps: the first use of the list only makes them, and Init or RefreshProviderList initialises.
 */
#include "services/ads/network_managers.h"

#include "framework/util/util.h"
#include "services/ads/ad_manager.h"
#include "services/ads/providers/ad_colony_ad_provider.h"
#include "services/ads/providers/app_next_ad_provider.h"
#include "services/ads/providers/dfp_providers.h"
#include "services/ads/providers/engine_ads_provider.h"
#include "services/ads/providers/pokkt_video_ad_provider.h"

namespace tollimo {

namespace ids = ads::Providers;

void NetworkManager::Log(const std::string& text) const { Util::Log("[" + AdType() + "Manager] " + text); }

void NetworkManager::LogCount(const std::string& operation) {
  Log(operation + " - " + std::to_string(Providers().size()));
}

const IAdManager::ProviderList& NetworkManager::Providers() {
  if (!_Providers) {
    // The list must exist before the loop, because AddProvider calls Contians, which comes back to
    // Providers. Were it still unset, that call would start building again without end.
    _Providers.emplace();
    for (const auto& row : AdManager::GetActiveConfigsByType(AdType())) AddProvider(row->ProviderName());
  }
  return *_Providers;
}

IAdProvider* NetworkManager::AddProvider(const std::string& providerName) {
  // Two adapters of one network would both hear its events, and count every video twice.
  if (Contians(providerName)) return nullptr;
  auto provider = MakeProvider(providerName);
  // The pointer is to the adapter, not to its slot in the vector, so it stays valid when the list
  // grows.
  return provider ? _Providers->emplace_back(std::move(provider)).get() : nullptr;
}

void NetworkManager::RefreshProviderList() {
  // Starts from an empty list instead of calling Providers, which would fill it with uninitialised
  // adapters. The loop would then find them present and never call Init on them.
  if (!_Providers) _Providers.emplace();
  for (const auto& row : AdManager::GetActiveConfigsByType(AdType())) {
    if (IAdProvider* added = AddProvider(row->ProviderName())) added->Init({});
  }
}

void NetworkManager::Init(engine::Handle<engine::Object> go) {
  // Logging the count already builds the list if this is its first use.
  LogCount("Init");
  for (const auto& provider : Providers()) {
    // Activity is read from the current settings, so an adapter whose row has been switched off
    // since the list was made is skipped.
    if (provider->IsActive()) provider->Init(go);
  }
}

void NetworkManager::Refresh() {
  // HasProviders does not build the list, so a refresh before first use ends here. One initialised
  // provider is enough to go on.
  if (!HasProviders() || !IsInitialized()) return Log("Refresh, No Providers or Not Initialized");
  LogCount("Refresh");
  RefreshNonReadyProviders();
}

IAdProvider* NetworkManager::ChooseProviderToShow() {
  if (!HasProviders()) {
    Log("ShowAd, No Providers or Not Initialized");
    return nullptr;
  }
  LogCount("ShowAd");
  return GetReadyProvider();
}

void NetworkManager::ShowAd(AdCallback callback) {
  if (IAdProvider* provider = ChooseProviderToShow()) provider->ShowAd({}, std::move(callback));
}

void NetworkManager::ShowAd(AdCallback callback, AdClosedCallback closeCallback) {
  if (IAdProvider* provider = ChooseProviderToShow()) {
    provider->ShowAd({}, std::move(callback), std::move(closeCallback));
  }
}

std::unique_ptr<IAdProvider> InterstitialManager::MakeProvider(const std::string& providerName) const {
  if (providerName == ids::DFP) return std::make_unique<DFPProvider>();
  if (providerName == ids::DFPThirdayParty) return std::make_unique<DFPProviderThirdParty>();
  // The same adapter class serves both managers; the content type tells it which kind of ad to
  // handle.
  if (providerName == ids::AppNext) return std::make_unique<AppNextAdProvider>(AdContentType::Interstitial);
  return nullptr;
}

void InterstitialManager::RefreshNonReadyProviders() {
  for (const auto& provider : Providers()) {
    if (!provider->IsReady()) provider->Refresh();
  }
}

std::unique_ptr<IAdProvider> VideoManager::MakeProvider(const std::string& providerName) const {
  Util::Log("AddProvider Name :  " + providerName);
  if (providerName == ids::AppNext) return std::make_unique<AppNextAdProvider>(AdContentType::RewardedVideo);
  // This id is a deployment value, so it is called to get the text, unlike the plain constants
  // around it.
  if (providerName == ids::EngineAds()) return std::make_unique<EngineAdsProvider>();
  if (providerName == ids::AdColony) return std::make_unique<AdColonyAdProvider>();
  if (providerName == ids::Pokkt) return std::make_unique<PokktVideoAdProvider>();
  return nullptr;
}

void VideoManager::RefreshNonReadyProviders() {
  // Public, so it can be called before the list exists; without this check the loop would build
  // it.
  if (!HasProviders()) return;
  for (const auto& provider : Providers()) {
    if (!provider->IsReady() && provider->IsActive()) provider->Refresh();
  }
}

IAdProvider* VideoManager::ChooseProviderToShow() {
  _LastWatchedProvider = "Vmax";
  // Runs before the choice, so a network that becomes ready at once can still be picked for this
  // show.
  RefreshNonReadyProviders();
  return NetworkManager::ChooseProviderToShow();
}

}  // namespace tollimo
