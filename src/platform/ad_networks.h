#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"

/// What the game asks of each ad network. `Current` is the platform's own. Every event is raised on the main thread,
/// on a later frame than the call that led to it.
namespace platform {

class AdColonyClient {
 public:
  struct Ad {
    bool shown = false;
  };

  static AdColonyClient& Current();
  virtual ~AdColonyClient() = default;

  engine::Event<> OnVideoStarted;
  /// The end of a video raises both of these. The flag tells whether it was shown at all.
  engine::Event<bool> OnVideoFinished;
  engine::Event<const Ad&> OnVideoFinishedWithInfo;
  /// Whether there is an ad, and in which zone.
  engine::Event<bool, const std::string&> OnAdAvailabilityChange;
  /// Whether the reward was earned, and the network's name and amount for it.
  engine::Event<bool, const std::string&, int> OnV4VCResult;

  virtual void Configure(const std::string& app_version, const std::string& app_id, std::vector<std::string> zones) = 0;
  virtual bool IsAvailable(const std::string& zone) = 0;
  /// Without a result popup of the network's own.
  virtual void Show(const std::string& zone) = 0;
};

class PokktClient {
 public:
  struct PlayerView {
    bool back_button_disabled = false;
    bool skippable = false;
  };

  static PokktClient& Current();
  virtual ~PokktClient() = default;

  /// Each starts with the screen's name, and whether the ad is a rewarded one.
  engine::Event<const std::string&, bool, double> OnCached;
  engine::Event<const std::string&, bool, const std::string&> OnCacheFailed;
  engine::Event<const std::string&, bool> OnCompleted, OnSkipped, OnClosed;

  virtual void Configure(const std::string& app_id, const std::string& security_key) = 0;
  virtual void SetUserId(const std::string& user_id) = 0;
  virtual void SetDebug(bool debug) = 0;
  virtual void SetPlayerView(PlayerView view) = 0;
  virtual void Cache(const std::string& screen) = 0;
  virtual void Show(const std::string& screen) = 0;
};

/// The ads service that comes with the platform.
class EngineAdsClient {
 public:
  enum class Result { Failed, Skipped, Finished };
  struct ShowOptions {
    std::function<void(Result)> on_result;
  };

  static EngineAdsClient& Current();
  virtual ~EngineAdsClient() = default;

  virtual void Initialize(const std::string& game_id, bool test_mode) = 0;
  virtual bool IsSupported() = 0;
  virtual bool IsInitialized() = 0;
  virtual bool IsReady() = 0;
  virtual bool IsShowing() = 0;
  virtual void Show(const std::string& placement, ShowOptions options) = 0;
};

/// One interstitial of the Ad Manager network, good for one showing. It may be destroyed and let go of inside its own
/// events.
class AdManagerInterstitial {
 public:
  struct Request {
    std::vector<std::string> test_devices;
  };

  static std::shared_ptr<AdManagerInterstitial> Create(std::string unit_path);
  virtual ~AdManagerInterstitial() = default;

  engine::Event<> OnClosed;
  engine::Event<const std::string&> OnFailedToLoad;

  virtual void Load(const Request& request) = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
  /// It raises nothing after this.
  virtual void Destroy() = 0;
};

/// One placement of the Appnext network, loaded and shown any number of times.
class AppnextAd {
 public:
  static std::shared_ptr<AppnextAd> CreateInterstitial(std::string placement);
  static std::shared_ptr<AppnextAd> CreateRewarded(std::string placement);
  virtual ~AppnextAd() = default;

  engine::Event<> OnLoaded, OnClicked, OnClosed;
  engine::Event<const std::string&> OnError;
  /// Only of a rewarded video, and only when it was watched to its end.
  engine::Event<> OnVideoEnded;

  virtual void Load() = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
  virtual void SetBackButtonCanClose(bool can_close) = 0;
  virtual void SetVideoLength(const std::string& length) = 0;
  virtual void SetAutoPlay(bool auto_play) = 0;
  virtual void SetCreativeType(const std::string& type) = 0;
  virtual void SetOrientation(const std::string& orientation) = 0;
};

}  // namespace platform
