#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class SpecialOfferItem;

/// A screen that shows one offer and counts down to its end.
class OfferScreen : public engine::Component {
 public:
  engine::Handle<engine::Button> CloseButton;
  engine::Handle<engine::Label> TimerLabel;
  /// The plate that holds the label. It is hidden for an offer whose time has not begun to run.
  engine::Handle<engine::Object> Countdown;
  bool showTimerCountdown = false;

  void CloseButtonTapped() { Hide(); }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;
  /// The offer's time has ended while it is shown, or had ended before.
  virtual void RanOut() {}

  std::shared_ptr<SpecialOfferItem> _offer;

 private:
  void ShowTimeLeft();
};

}  // namespace tollimo
