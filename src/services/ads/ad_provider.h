#pragma once

#include <functional>
#include <string>

#include "engine/scene/handle.h"
#include "framework/game_config.h"

namespace engine {
class Object;
}

namespace tollimo {

class JsonObject;

/// The ids by which the ad settings name the networks.
namespace ads::Providers {
inline constexpr char DFP[] = "dfp";
inline constexpr char DFPThirdayParty[] = "dfptp";
inline constexpr char AppNext[] = "appnext";
inline constexpr DeploymentValue EngineAds = GameConfig::EngineAdsProviderId;
inline constexpr char AdColony[] = "adc";
inline constexpr char Pokkt[] = "pokkt";
inline constexpr char Fyber[] = "fyber";
inline constexpr char IronSource[] = "iron";
}  // namespace ads::Providers

/// Gets true for a video that was watched to its end or an interstitial that was shown and closed, and false for an
/// ad that failed or was skipped. May be empty.
using AdCallback = std::function<void(bool)>;
/// Only some networks ever call it, so no caller may depend on it. May be empty.
using AdClosedCallback = std::function<void()>;

/// One ad network, as the mediation sees it. It grants no reward: that is for whoever asked for the ad.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  virtual std::string Name() const = 0;
  virtual bool IsInitialized() const = 0;
  /// Whether a show would display an ad now.
  virtual bool IsReady() const = 0;
  /// These two follow the current ad settings. Without a row there they are false and 0.
  virtual bool IsActive() const = 0;
  virtual int Group() const = 0;

  /// May be called more than once.
  virtual void Init(engine::Handle<engine::Object> go) = 0;
  /// Asks the network for a new ad.
  virtual void Refresh() = 0;
  virtual void ShowAd(const JsonObject& config, AdCallback callback) = 0;
  virtual void ShowAd(const JsonObject& config, AdCallback callback, AdClosedCallback closeCallback) = 0;
};

}  // namespace tollimo
