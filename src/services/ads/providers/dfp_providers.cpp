/*
 * Serves Ad Manager interstitials to two adapters through slots that hold one ad each. DFPProvider
 * goes through a static loader whose slot is shared, while DFPProviderThirdParty owns its slot and
 * picks its ad unit from the game settings. In both, a slot turns the ad's closing or failed load
 * into an event, closing sets off the next load, and the adapter then completes the show with true
 * or false.
 */
#include "services/ads/providers/dfp_providers.h"

#include <utility>

#include "content/rules/game_settings.h"
#include "engine/resources/log.h"
#include "framework/util/text.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "services/ads/ad_mediation.h"

namespace tollimo {
namespace {

/// For the network's simulator, and the first so many of the deployment's test devices.
InterstitialSlot::Request RequestForTestDevices(std::size_t count) {
  auto devices = Util::Split(GameConfig::DFPTestDeviceIds(), ',');
  std::erase(devices, "");
  // The smaller number keeps resize from padding a short list with empty ids. With a count of 4,
  // the list "a,,b" becomes SIMULATOR, a, b, and "a,b,c,d,e" becomes SIMULATOR, a, b, c, d.
  devices.resize(std::min(count, devices.size()));
  devices.insert(devices.begin(), "SIMULATOR");
  return {std::move(devices)};
}

}  // namespace

void InterstitialSlot::Load(const std::string& unitPath, const Request& request) {
  Empty();
  _ad = platform::AdManagerInterstitial::Create(unitPath);
  _ad->OnFailedToLoad.Add(this, [this](const std::string& message) { OnFailedToLoad(message); });
  _ad->OnClosed.Add(this, [this] {
    // The slot is emptied first because listeners load the next ad from OnClosed; emptied
    // afterwards, it would destroy that new ad.
    Empty();
    OnClosed();
  });
  _ad->Load(request);
}

bool InterstitialSlot::TryShow() {
  const bool loaded = IsLoaded();
  // An ad that is still loading is dropped here as well, since the callers answer false with a new
  // load.
  loaded ? _ad->Show() : Empty();
  return loaded;
}

void InterstitialSlot::Empty() {
  // The pointer is cleared before the ad is destroyed, so the slot already reads as empty by then;
  // a repeated call finds null and returns.
  const auto ad = std::exchange(_ad, nullptr);
  if (!ad) return;
  ad->OnFailedToLoad.Remove(this);
  ad->OnClosed.Remove(this);
  ad->Destroy();
}

InterstitialSlot& DFPInterstitialAdProvider::Interstitial() {
  static InterstitialSlot slot;
  // The static slot is built on first use, and the check for listeners keeps later calls from
  // adding the handlers again.
  if (slot.OnClosed.Empty()) {
    slot.OnClosed.Add(&HandleAdClosed);
    slot.OnFailedToLoad.Add(&HandleAdFailedToLoad);
  }
  return slot;
}

InterstitialSlot::Request DFPInterstitialAdProvider::CreateAdRequest() { return RequestForTestDevices(4); }

void DFPInterstitialAdProvider::CreateAndLoadInterstitial() { Interstitial().Load(AD_UNIT_ID(), CreateAdRequest()); }

void DFPInterstitialAdProvider::ShowInterstitialAd() {
  if (!Interstitial().TryShow()) CreateAndLoadInterstitial();
}

void DFPInterstitialAdProvider::HandleAdClosed() {
  engine::Log::Debug("[DFPInterstitialAdProvider] HandleAdClosed");
  CreateAndLoadInterstitial();
  OnAdClosed();
}

void DFPInterstitialAdProvider::HandleAdFailedToLoad(const std::string& message) {
  engine::Log::Warning("[DFPInterstitialAdProvider] HandleAdFailedToLoad AdUnitId: " + AD_UNIT_ID() +
                       " - Failed to load: " + message);
  OnAdFailedToLoad();
}

DFPProvider::DFPProvider() : AdAdapter(AdManagerType::Interstitial, ads::Providers::DFP) {}

void DFPProvider::Init(engine::Handle<engine::Object>) {
  if (_IsInitialized) return;
  DFPInterstitialAdProvider::Initialize();
  DFPInterstitialAdProvider::OnAdClosed.Add(this, &DFPProvider::HandleOnAdClosed);
  DFPInterstitialAdProvider::OnAdFailedToLoad.Add(this, &DFPProvider::HandleOnAdFailedToLoad);
  _IsInitialized = true;
}

void DFPProvider::ShowAd(const JsonObject& config, AdCallback callback) {
  engine::Log::Debug("[DFP] ShowAd");
  AdAdapter::ShowAd(config, std::move(callback));
}

DFPProviderThirdParty::DFPProviderThirdParty()
    : AdAdapter(AdManagerType::Interstitial, ads::Providers::DFPThirdayParty) {
  Interstitial.OnClosed.Add(this, &DFPProviderThirdParty::HandleAdClosed);
  Interstitial.OnFailedToLoad.Add(this, &DFPProviderThirdParty::HandleAdFailedToLoad);
}

void DFPProviderThirdParty::Init(engine::Handle<engine::Object>) {
  CreateAndLoadInterstitial(AdUnitId);
  _IsInitialized = true;
}

InterstitialSlot::Request DFPProviderThirdParty::CreateAdRequest() { return RequestForTestDevices(3); }

void DFPProviderThirdParty::CreateAndLoadInterstitial(const std::string& adId) {
  if (!platform::Device::Current().IsOnline()) return;
  const auto settings = GameSettingsManager::ConfigDetails();
  // Missing settings and an empty unit both fall back to adId.
  const std::string configured = settings ? settings->ThirdPartyAdUnit() : "";
  Interstitial.Load(configured.empty() ? adId : configured, CreateAdRequest());
}

void DFPProviderThirdParty::ShowInterstitialAd() {
  if (!Interstitial.TryShow()) CreateAndLoadInterstitial(AdUnitId);
}

void DFPProviderThirdParty::HandleAdClosed() {
  CountInterstitial(PlayerProfile::DFPTPInterstitial, PlayerProfile::SetDFPTPInterstitial);
  CreateAndLoadInterstitial(AdUnitId);
  Complete(true);
}

}  // namespace tollimo
