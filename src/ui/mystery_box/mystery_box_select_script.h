#pragma once

#include "engine/tween/tween.h"
#include "ui/mystery_box/box_picker.h"

namespace tollimo {

/// The pick-a-box screen. The prize is drawn as it opens and granted at the tap, so that leaving in the middle of the
/// reveal loses nothing. It closes by itself a few seconds after the reveal.
class MysteryBoxSelectScript final : public BoxPicker {
 public:
  /// Where each box rests.
  std::vector<engine::Vec3> BoxPositionList;
  engine::Handle<engine::Button> CloseButton;

  // Each "speed" is a duration in seconds.
  float BoxFloatSpeed = 0.8f, OtherBoxFadeSpeed = 0.8f, BoxShakeSpeed = 3, SelectedtBoxFadeSpeed = 1;
  float RewardScaleSpeed = 0.5f, RewardMoveSpeed = 0.6f, RewardLblScaleSpeed = 0.4f, OtherRewardScaleSpeed = 0.5f;
  /// The rise is in the interface's world units.
  engine::Vec3 BoxScaleAmount{-0.2f, 0.1f, 0}, BoxFloatAmount{0, 0.1f, 0}, BoxShakeAmount{0, 0, 10};
  engine::Ease RewardMoveType = engine::Ease::BackOut;

  /// Set it before showing the screen. Left empty, the room decides.
  std::string spinType;

  void BoxButtonTapped(engine::Object& box) override;
  void CloseButtonTapped();
  void Close() { Hide(); }

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void ResetBoxes();
  void TakePrize();

  // The reveal, in its order.
  void FadeBoxesExcept();
  void MoveBoxesAway();
  void HideBox(std::size_t index);
  void ShowRewardAt(std::size_t index);
  void MoveRewardToCenter(std::size_t index);
  void ShowRewardLabel();
  void ShowOtherRewards();
  void StartClose();

  /// One slot for each box.
  std::vector<engine::Tween> BoxTweens, RewardTweens;
};

MysteryBoxSelectScript& BuildMysteryBoxSelect(engine::Object& parent);

}  // namespace tollimo
