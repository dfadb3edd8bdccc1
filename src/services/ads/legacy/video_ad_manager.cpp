/*
 * Keeps a static list of video networks made from registered factories, and shows a video from the
 * first that is ready. The list stays unset until Providers or Initialize makes it, and the other
 * operations treat that state as having nothing to offer. Show drives the whole path: it
 * initialises, refreshes if need be, picks and starts.
 */
#include "services/ads/legacy/video_ad_manager.h"

#include <algorithm>
#include <iterator>

namespace tollimo::video_ads {

const VideoAdManager::ProviderArray& VideoAdManager::Providers() {
  if (!_Providers) Initialize();
  return *_Providers;
}

void VideoAdManager::Initialize() {
  // Reset on every call, even when the providers already exist.
  VideoAdsWatched = 0;
  if (_Providers) {
    if (!IsInitialized()) InitializeProviders();
    return;
  }
  _Providers.emplace();
  for (const char* name : DEFAULT_PROVIDERS) {
    const auto factory = AD_PROVIDERS.find(name);
    // A default name with no factory is passed over, and so is a factory that returns null, so the
    // list holds no null pointers.
    if (factory == AD_PROVIDERS.end()) continue;
    if (auto provider = factory->second()) _Providers->push_back(std::move(provider));
  }
}

void VideoAdManager::InitializeProviders() {
  for (const auto& provider : *_Providers) {
    if (!provider->IsInitialized()) provider->Initialize();
  }
}

bool VideoAdManager::IsInitialized() {
  return _Providers &&
         std::any_of(_Providers->begin(), _Providers->end(), std::mem_fn(&IVideoAdProvider::IsInitialized));
}

bool VideoAdManager::IsReady() {
  return _Providers && std::any_of(_Providers->begin(), _Providers->end(), std::mem_fn(&IVideoAdProvider::IsReady));
}

std::optional<VideoAdManager::ProviderArray> VideoAdManager::ReadyProviders() {
  if (!_Providers) return std::nullopt;
  ProviderArray ready;
  std::copy_if(_Providers->begin(), _Providers->end(), std::back_inserter(ready),
               std::mem_fn(&IVideoAdProvider::IsReady));
  return ready;
}

bool VideoAdManager::Show(IVideoAdProvider::Callback callback) {
  if (!_Providers) return false;
  InitializeProviders();
  // Networks are asked for a video only if none is ready. The list is then read at once, so a
  // network that needs time to load does not help this call.
  if (!IsReady()) Refresh();
  // The dereference relies on the check at the top: ReadyProviders is empty only while the list is
  // unset.
  const ProviderArray ready = *ReadyProviders();
  if (ready.empty()) return false;
  // Recorded before the show starts, so code that runs during ShowAd already sees the new name.
  LastWatchedProvider = ready.front()->ProviderName();
  ready.front()->ShowAd(std::move(callback));
  return true;
}

void VideoAdManager::RefreshAndroid() {
  if (!_Providers) return;
  // The second network only stands in while the first has no video.
  if (RefreshProvider(video_ads::Providers::SeventyNine)) RefreshProvider(video_ads::Providers::Pokkt);
  RefreshProvider(video_ads::Providers::Fyber);
}

bool VideoAdManager::RefreshProvider(const std::string& name) {
  const auto found = std::find_if(_Providers->begin(), _Providers->end(),
                                  [&](const auto& provider) { return provider->ProviderName() == name; });
  if (found == _Providers->end()) return false;
  IVideoAdProvider& provider = **found;
  // Readiness is asked last, only of a network that is supported and initialised.
  if (!provider.IsSupported() || !provider.IsInitialized() || provider.IsReady()) return false;
  provider.Refresh();
  return true;
}

}  // namespace tollimo::video_ads
