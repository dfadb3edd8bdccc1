#pragma once

#include "engine/scene/object.h"
#include "platform/desktop/ad_simulator.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace tollimo {

class SystemDialogs;
struct AdView;

/// What the simulated ad networks show: a picture of our own for five seconds, which can be skipped. It is their
/// screen for as long as it exists.
class AdScreen final : public engine::Component, public platform::ad_simulator::Screen {
 public:
  using Kind = platform::ad_simulator::Kind;

  explicit AdScreen(SystemDialogs& dialogs);
  void Play(Kind kind, std::function<void(bool to_the_end)> done) override;

 private:
  void OnCreate() override { platform::ad_simulator::Install(this); }
  void OnDestroy() override { platform::ad_simulator::Install(nullptr); }
  void OnFrame() override;
  void Show(const AdView& view, std::function<void(bool)> done);
  void ShowTimeLeft();
  void End(bool to_the_end);

  engine::Handle<SystemDialogs> _dialogs;
  engine::Handle<engine::Slider> _progress;
  engine::Handle<engine::Label> _countdown;
  /// Set while an ad is up.
  std::function<void(bool)> _done;
  int _dialog_id = 0;
  float _seconds = 0;
};

struct AdView {
  engine::Object& root;
  engine::Slider& progress;
  engine::Label& countdown;
  engine::Button& skip;
};
/// One ad, as "AdScreen", with "SkipAdButton".
AdView BuildAdView(engine::Object& parent, AdScreen::Kind kind);

}  // namespace tollimo
