#pragma once

#include <memory>

#include "engine/tween/tweeners.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace tollimo {

class SpinRewardItem;
class TweenLabelCounter;

/// A box with no choice to make: each time it is shown it grants a prize, which grows above a label that counts up to
/// its amount. The scene chains the steps, by calling the two "done" methods when the tweeners finish.
class MysteryBoxPanelScript final : public engine::Component {
 public:
  /// It has a scale tweener.
  engine::Handle<engine::Object> RewardParent;
  engine::Handle<engine::Object> MysteryboxParticleEffect;
  engine::Handle<engine::Button> ContinueButton;
  engine::Handle<engine::Sprite> RewardSprite;
  engine::Handle<TweenLabelCounter> RewardLabel;
  engine::Handle<engine::TweenAlpha> ButtonAlphaTween;
  /// Null when the draw gave nothing.
  std::shared_ptr<SpinRewardItem> RewardItem;

  void ScaleAnimationDone();
  void RewardCountDone() { ButtonAlphaTween->PlayForward(); }

 private:
  void OnCreate() override { RewardScale = RewardParent->Get<engine::TweenScale>(); }
  void OnShow() override;
  void OnHide() override { CancelInvoke(); }
  void ResetAnimations();
  void GetRewardItem();
  void ShowRewardDescription();

  engine::Handle<engine::TweenScale> RewardScale;
};

}  // namespace tollimo
