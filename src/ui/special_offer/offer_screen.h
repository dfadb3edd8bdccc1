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
  bool showTimerCountdown = false;

  void CloseButtonTapped() { Hide(); }

 protected:
  void OnCreate() override;
  void OnShow() override { ShowTimeLeft(); }
  void OnFrame() override;

  std::shared_ptr<SpecialOfferItem> _offer;

 private:
  void ShowTimeLeft();
};

}  // namespace tollimo
