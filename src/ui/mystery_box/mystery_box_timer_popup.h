#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace tollimo {

class JsonObject;

/// Counts down to the next free box, and offers it at once for a video. Either way it ends by opening the box screen.
class MysteryBoxTimerPopup final : public engine::Component {
 public:
  engine::Handle<engine::Button> CloseButton, OpenNowButton;
  engine::Handle<engine::Label> TimerLabel;
  /// False from the start of a video until the popup closes.
  bool allowTouch = true;

  void OpenNowButtonTapped();
  void CloseButtonTapped() { Close(); }
  void Close();
  void EnableVideoButton(bool enabled);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;
  void ShowTimeLeft();
  void VideoEnded(bool watched, const JsonObject& providers);
};

MysteryBoxTimerPopup& BuildMysteryBoxTimer(engine::Object& parent);

}  // namespace tollimo
