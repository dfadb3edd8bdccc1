#pragma once

#include "services/ads/ad_provider.h"

namespace tollimo {

/// What the adapters of all networks share: their row of the ad settings, and the callbacks of the latest show.
class AdAdapter : public IAdProvider, public engine::Tracked {
 public:
  std::string Name() const final { return _name; }
  bool IsInitialized() const final { return _IsInitialized; }
  bool IsActive() const final;
  int Group() const final;

  /// Leaves the close callback of an earlier show in place.
  void ShowAd(const JsonObject& config, AdCallback callback) override;
  void ShowAd(const JsonObject& config, AdCallback callback, AdClosedCallback closeCallback) final;

 protected:
  AdAdapter(std::string adType, std::string name) : _adType(std::move(adType)), _name(std::move(name)) {}

  /// Tells the caller of the latest show how it ended, unless he has been told. Networks report some ends twice, and
  /// report a failed load through the same events as a failed show.
  void Complete(bool success);
  void NotifyClosed();

  /// Each adds one to the total in the profile, and to the network's own counter, given by its getter and setter.
  static void CountVideoStarted(int (*counter)(), void (*setCounter)(const int&));
  static void CountVideoCompleted(int (*counter)(), void (*setCounter)(const int&));
  static void CountInterstitial(int (*counter)(), void (*setCounter)(const int&));

  bool _IsInitialized = false;

 private:
  /// Whether a show is taken up at all. One that is not leaves the stored callbacks alone.
  virtual bool AcceptsShow() const { return _IsInitialized; }
  /// Runs with the callbacks stored.
  virtual void StartShow() = 0;

  std::string _adType, _name;
  AdCallback _ShowAdCallback;
  AdClosedCallback _AdClosedCallback;
};

}  // namespace tollimo
