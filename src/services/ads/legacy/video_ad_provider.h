#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"
#include "framework/game_config.h"
#include "framework/models/json.h"

namespace tollimo::video_ads {

/// The names under which networks are registered with the VideoAdManager.
namespace Providers {
inline constexpr char Fyber[] = "Fyber";
inline constexpr DeploymentValue EngineAds = GameConfig::EngineAdsName;
inline constexpr char Vungle[] = "Vungle";
inline constexpr char AdColony[] = "AdColony";
inline constexpr char AdMob[] = "AdMob";
inline constexpr char SeventyNine[] = "SeventyNine";
inline constexpr char Pokkt[] = "Pokkt";
}  // namespace Providers

/// One network of the VideoAdManager. A derived class sets `_OnAdEndCallback` when it starts a show, and tells of the
/// video's start and end through the two Fire operations.
class IVideoAdProvider {
 public:
  using Callback = std::function<void(bool completed)>;

  engine::Event<> OnAdStart;
  engine::Event<bool> OnAdEnd;

  virtual ~IVideoAdProvider() = default;

  virtual std::string ProviderName() const = 0;
  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsReady() const = 0;
  virtual void Initialize() { Initialize(JsonObject()); }
  virtual void Initialize(const JsonObject& config) = 0;
  virtual void Refresh() {}
  virtual void ShowAd() { ShowAd(Callback()); }
  virtual void ShowAd(Callback callback) { ShowAd(JsonObject(), std::move(callback)); }
  virtual void ShowAd(const JsonObject& config, Callback callback) = 0;

  void FireOnAdStart();
  void FireOnAdEnd(bool hasCompleted);

  static Json GetParameterValue(const JsonObject& parameters, std::string_view key, Json defaultValue);

 protected:
  /// Called at most once.
  Callback _OnAdEndCallback;
};

}  // namespace tollimo::video_ads
