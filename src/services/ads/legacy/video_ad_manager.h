#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/ads/legacy/video_ad_provider.h"

namespace tollimo::video_ads {

/// The simpler manager of rewarded videos that came before AdManager: the first network that is ready shows the video.
/// The game registers no network with it.
class VideoAdManager {
 public:
  using ProviderArray = std::vector<std::shared_ptr<IVideoAdProvider>>;

  /// The factories, by the network's name. Register them before the first Initialize.
  static inline std::map<std::string, std::function<std::shared_ptr<IVideoAdProvider>()>> AD_PROVIDERS;
  static constexpr std::array DEFAULT_PROVIDERS = {Providers::SeventyNine, Providers::Pokkt};

  static inline engine::Event<> OnVideoAdStarted;
  static inline engine::Event<bool> OnVideoAdEnded;
  /// Completed since the last Initialize.
  static inline int VideoAdsWatched = 0;
  static inline std::optional<std::string> LastWatchedProvider;

  static void FireOnVideoAdStarted() { OnVideoAdStarted(); }
  static void FireOnVideoAdEnded(bool hasCompleted) { OnVideoAdEnded(hasCompleted); }

  /// One for each of the default names that has a factory, in their order.
  static const ProviderArray& Providers();
  /// The first call only makes the providers; a later one initialises them, unless one of them is already.
  static void Initialize();
  static bool IsInitialized();
  static bool IsReady();
  /// None before the providers are made.
  static std::optional<ProviderArray> ReadyProviders();
  /// False, and no callback, when no provider is ready.
  static bool Show(IVideoAdProvider::Callback callback);
  static void Refresh() { RefreshAndroid(); }

 private:
  static void InitializeProviders();
  static void RefreshAndroid();
  /// Whether that provider needed a video, and was asked for one.
  static bool RefreshProvider(const std::string& name);

  static inline std::optional<ProviderArray> _Providers;
};

}  // namespace tollimo::video_ads
