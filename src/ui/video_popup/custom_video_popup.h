#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

/// Offers a video for energy in pictures: a battery fills, then a television lights up and shows a play icon. It only
/// reports the choice; the video and the energy are for whoever opened it.
class CustomVideoPopup final : public engine::Component {
 public:
  using Callback = std::function<void(bool play)>;

  engine::Handle<engine::Button> CloseButton, PlayButton;
  engine::Handle<engine::Sprite> TVSprite;
  engine::Handle<engine::Object> PlayIcon;
  engine::Handle<engine::Label> title;
  /// Carries a Slider and its TweenSlider.
  engine::Handle<engine::Object> BatterySlider;
  /// May be absent.
  engine::Handle<engine::Sprite> BarSprite;
  float speed = 0.1f;

  /// For a popup that has just been activated. The message is not shown; `isShortCircuit` accepts at once.
  void Show(const std::string& titleText, const std::string& message, bool isShortCircuit, Callback callback);
  void OnPositiveButtonTap() { Answer(true); }
  void OnNegativeButtonTap() { Answer(false); }
  void ClosePopup() { Hide(); }

  void ShowBatteryFilling();
  void ChangeToGoldenBar();
  void ShowPlayIcon();
  /// The battery is full.
  void myOnFinish();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override { CancelInvoke(); }
  void Answer(bool play);

  Callback m_Callback;
  bool m_CloseOnTap = true;
};

/// Hidden, as "VideoPopup".
CustomVideoPopup& BuildCustomVideoPopup(engine::Object& parent);

}  // namespace tollimo
