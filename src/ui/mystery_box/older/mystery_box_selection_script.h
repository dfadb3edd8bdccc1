#pragma once

#include "ui/mystery_box/box_picker.h"

namespace tollimo {

class TweenLoopSequence;

/// A pick-a-box screen that is only a show: it draws and reveals a prize, but grants nothing. Each box has a rotation
/// tweener, which shakes it. Whoever shows the screen also hides it.
class MysteryBoxSelectionScript final : public BoxPicker {
 public:
  engine::Handle<TweenLoopSequence> loopSequence;
  float RewardMoveDuration = 0.5f, RewardScaleDuration = 0.5f, RewardLblScaleDuration = 0.3f;
  float SelectedBoxShakeDuration = 0.6f, SelectedBoxHideDuration = 0.5f, OtherBoxFadeDuration = 0.5f;
  float OtherRewardScaleDuration = 0.3f;

  void BoxButtonTapped(engine::Object& box) override;

 private:
  void OnShow() override;
  void OnHide() override;
  void ResetBoxes();
  void ShowReward();
  void RewardScaleTweenFinished();
  void RewardMoveTweenFinished();
};

MysteryBoxSelectionScript& BuildMysteryBoxSelection(engine::Object& parent);

}  // namespace tollimo
