/*
 * Implements the ad clients over one shared ad_simulator, which tells whether a load found an ad
 * and how a showing ended. The classes turn those answers into the events or result callback of
 * their own interface. AdColony, Pokkt and EngineAds are single function statics, so their
 * callbacks may capture this. The ads made by the factories at the end are shared objects whose
 * callbacks hold a shared_ptr to them. Where an outcome is neither Failed nor Watched, it is
 * treated as a skip.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/scene/frame_loop.h"
#include "platform/ad_networks.h"
#include "platform/desktop/ad_simulator.h"
#include "platform/device.h"

// Each network holds its ad until the showing is over, so that nobody is tempted to replace one that is on the screen.
namespace platform {
namespace {

using ad_simulator::Kind;
using ad_simulator::Note;
using ad_simulator::Outcome;

constexpr char kNoFill[] = "No ad is available.";

/// Keeps its zones filled without being asked.
class SimulatedAdColony final : public AdColonyClient {
 public:
  void Configure(const std::string& app_version, const std::string&, std::vector<std::string> zones) override {
    Note("AdColony", "configure " + app_version);
    // The zones are taken over when the load answers, so until the first answer no zone is
    // available. One load stands for all zones, and each is told the same result.
    ad_simulator::Load([this, zones](bool found) {
      _zones = zones;
      for (const std::string& zone : zones) OnAdAvailabilityChange(found, zone);
    });
  }

  bool IsAvailable(const std::string& zone) override {
    // Fill is asked afresh at every call and not remembered from the load, so two calls may answer
    // differently.
    return std::count(_zones.begin(), _zones.end(), zone) > 0 && ad_simulator::HasFill();
  }

  void Show(const std::string& zone) override {
    Note("AdColony", "show");
    // Asked once and kept, so that the start event and the showing go by the same answer.
    const bool available = IsAvailable(zone);
    // Raised from the frame loop and not from inside Show. Without an ad there is no start event,
    // but the finish events below still come.
    if (available) engine::FrameLoop::Post([this] { OnVideoStarted(); });
    ad_simulator::Show(Kind::RewardedVideo, available, [this](Outcome outcome) {
      const bool shown = outcome != Outcome::Failed;
      OnVideoFinished(shown);
      OnVideoFinishedWithInfo(Ad{shown});
      // A failure gives false to both finish events and no reward result. A skipped video gives
      // true to both and then OnV4VCResult(false, "reward", 1): the amount is 1 either way, so the
      // flag alone tells whether the reward was earned.
      if (shown) OnV4VCResult(outcome == Outcome::Watched, "reward", 1);
    });
  }

 private:
  std::vector<std::string> _zones;
};

class SimulatedPokkt final : public PokktClient {
 public:
  void Configure(const std::string&, const std::string&) override { Note("Pokkt", "configure"); }
  void SetUserId(const std::string&) override { Note("Pokkt", "user id"); }
  void SetDebug(bool debug) override { Note("Pokkt", fmt::format("debug {}", debug)); }
  void SetPlayerView(PlayerView view) override {
    Note("Pokkt", fmt::format("back disabled {}, skippable {}", view.back_button_disabled, view.skippable));
  }

  void Cache(const std::string& screen) override {
    Note("Pokkt", "cache " + screen);
    ad_simulator::Load([this, screen](bool found) {
      // The screen is not added, but one cached by an earlier call stays cached.
      if (!found) return OnCacheFailed(screen, true, kNoFill);
      _cached.insert(screen);
      OnCached(screen, true, 1);
    });
  }

  void Show(const std::string& screen) override {
    Note("Pokkt", "show " + screen);
    // Availability is settled here, before the showing starts. Any outcome but Watched, a failure
    // included, raises OnSkipped, and OnClosed follows in every case.
    ad_simulator::Show(Kind::RewardedVideo, _cached.contains(screen), [this, screen](Outcome outcome) {
      _cached.erase(screen);
      (outcome == Outcome::Watched ? OnCompleted : OnSkipped)(screen, true);
      OnClosed(screen, true);
    });
  }

 private:
  std::set<std::string> _cached;
};

// Has no load step: readiness is worked out at each call from the initialized flag, the API level
// and the current fill.
class SimulatedEngineAds final : public EngineAdsClient {
 public:
  void Initialize(const std::string&, bool test_mode) override {
    Note("EngineAds", fmt::format("initialize, test mode {}", test_mode));
    // Takes effect on a turn of the frame loop, so IsInitialized is still false right after
    // Initialize returns.
    engine::FrameLoop::Post([this] { _initialized = true; });
  }
  bool IsSupported() override { return Device::Current().ApiLevel() >= kOldestApiLevel; }
  bool IsInitialized() override { return _initialized; }
  bool IsReady() override { return _initialized && IsSupported() && ad_simulator::HasFill(); }
  bool IsShowing() override { return ad_simulator::IsShowing(); }

  void Show(const std::string& placement, ShowOptions options) override {
    Note("EngineAds", "show " + placement);
    // The options are copied into the callback, because the parameter is gone when the outcome
    // arrives. The caller may leave on_result empty; otherwise it gets one result for each
    // outcome.
    ad_simulator::Show(Kind::RewardedVideo, IsReady(), [options](Outcome outcome) {
      if (!options.on_result) return;
      if (outcome == Outcome::Failed) return options.on_result(Result::Failed);
      options.on_result(outcome == Outcome::Watched ? Result::Finished : Result::Skipped);
    });
  }

 private:
  // The lowest level that is supported: 9 passes, 8 does not.
  static constexpr int kOldestApiLevel = 9;
  bool _initialized = false;
};

/// Whatever is pending holds it, so it outlives an owner that lets go of it inside an event.
class SimulatedInterstitial final : public AdManagerInterstitial,
                                    public std::enable_shared_from_this<SimulatedInterstitial> {
 public:
  explicit SimulatedInterstitial(std::string unit_path) : _unit_path(std::move(unit_path)) {}

  void Load(const Request& request) override {
    Note("AdManager", fmt::format("load {} for {} test devices", _unit_path, request.test_devices.size()));
    ad_simulator::Load([self = shared_from_this()](bool found) {
      // Destroy may come between the request and its answer. Without this check the answer would
      // mark a destroyed ad as loaded again or raise its failure event.
      if (self->_destroyed) return;
      // Success raises no event here and shows only through IsLoaded.
      self->_loaded = found;
      if (!found) self->OnFailedToLoad(kNoFill);
    });
  }

  bool IsLoaded() override { return _loaded; }

  void Show() override {
    Note("AdManager", "show " + _unit_path);
    ad_simulator::Show(Kind::Interstitial, _loaded, [self = shared_from_this()](Outcome outcome) {
      if (self->_destroyed) return;
      self->_loaded = false;
      // A failed showing is reported through the same event as a failed load, with another text.
      outcome == Outcome::Failed ? self->OnFailedToLoad("The ad could not be shown.") : self->OnClosed();
    });
  }

  void Destroy() override {
    Note("AdManager", "destroy " + _unit_path);
    // Nothing sets this back, so an answer still pending, or one to a later Load, is dropped.
    _destroyed = true;
    _loaded = false;
  }

 private:
  std::string _unit_path;
  bool _loaded = false, _destroyed = false;
};

// Serves both kinds of ad; the factory chooses the kind, which decides how it is shown and whether
// the end of a video is reported.
class SimulatedAppnextAd final : public AppnextAd, public std::enable_shared_from_this<SimulatedAppnextAd> {
 public:
  SimulatedAppnextAd(Kind kind, std::string placement) : _kind(kind), _name("Appnext " + std::move(placement)) {}

  void Load() override {
    Note(_name, "load");
    ad_simulator::Load([self = shared_from_this()](bool found) {
      // A reload that finds nothing also takes away the ad of an earlier load.
      self->_loaded = found;
      found ? self->OnLoaded() : self->OnError(kNoFill);
    });
  }

  bool IsLoaded() override { return _loaded; }

  void Show() override {
    Note(_name, "show");
    ad_simulator::Show(_kind, _loaded, [self = shared_from_this()](Outcome outcome) {
      self->_loaded = false;
      if (outcome == Outcome::Failed) return self->OnError("The ad could not be shown.");
      // Comes before OnClosed, so a listener knows that the video was watched by the time it
      // closes. A watched interstitial raises OnClosed alone.
      if (outcome == Outcome::Watched && self->_kind == Kind::RewardedVideo) self->OnVideoEnded();
      self->OnClosed();
    });
  }

  void SetBackButtonCanClose(bool can_close) override { Note(_name, fmt::format("back closes {}", can_close)); }
  void SetVideoLength(const std::string& length) override { Note(_name, "video length " + length); }
  void SetAutoPlay(bool auto_play) override { Note(_name, fmt::format("auto play {}", auto_play)); }
  void SetCreativeType(const std::string& type) override { Note(_name, "creative type " + type); }
  void SetOrientation(const std::string& orientation) override { Note(_name, "orientation " + orientation); }

 private:
  Kind _kind;
  std::string _name;
  bool _loaded = false;
};

}  // namespace

AdColonyClient& AdColonyClient::Current() {
  static SimulatedAdColony client;
  return client;
}

PokktClient& PokktClient::Current() {
  static SimulatedPokkt client;
  return client;
}

EngineAdsClient& EngineAdsClient::Current() {
  static SimulatedEngineAds client;
  return client;
}

std::shared_ptr<AdManagerInterstitial> AdManagerInterstitial::Create(std::string unit_path) {
  // Must be owned by a shared_ptr: Load and Show call shared_from_this, which throws
  // std::bad_weak_ptr on an object without one.
  return std::make_shared<SimulatedInterstitial>(std::move(unit_path));
}

std::shared_ptr<AppnextAd> AppnextAd::CreateInterstitial(std::string placement) {
  return std::make_shared<SimulatedAppnextAd>(Kind::Interstitial, std::move(placement));
}

std::shared_ptr<AppnextAd> AppnextAd::CreateRewarded(std::string placement) {
  return std::make_shared<SimulatedAppnextAd>(Kind::RewardedVideo, std::move(placement));
}

}  // namespace platform
