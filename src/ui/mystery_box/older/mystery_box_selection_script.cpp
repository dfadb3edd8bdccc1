/*
 * Plays the reveal by the clock: each step starts its tweens and schedules the next step with
 * Invoke for the same duration. With the default durations the prize appears 0.6 seconds after the
 * tap, starts to move at 1.1 and reaches the middle at 1.6, when the label and the other rewards
 * grow. OnHide cancels the pending step and switches off the tweeners on the boxes, the other
 * rewards and the label.
 */
#include "ui/mystery_box/older/mystery_box_selection_script.h"

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "ui/mystery_box/mystery_box.h"
#include "ui/tween_sequences/tween_loop_sequence.h"

namespace tollimo {

using engine::Object;
using engine::TweenAlpha;
using engine::TweenScale;
using engine::Vec3;

namespace {

// The type of the target value comes from the tweener itself, a float for alpha and a Vec3 for
// scale or position, so only T has to be named at the call.
template <class T>
void EaseIn(Object& target, float seconds, decltype(T::to) to) {
  engine::BeginTween<T>(target, seconds, to).ease = engine::Ease::In;
}

}  // namespace

void MysteryBoxSelectionScript::OnShow() {
  ResetBoxes();
  Prepare(mystery_box::TypeForRoom());
  loopSequence->SetEnabled(true);
}

void MysteryBoxSelectionScript::OnHide() {
  CancelInvoke();
  // Left on, they would go on from where they stand at the next showing.
  const auto stop = [](const Object& moved) {
    for (const auto& tweener : moved.GetAllInChildren<engine::Tweener>()) tweener->SetEnabled(false);
  };
  for (const auto& box : Boxes) stop(box->object());
  for (const auto& reward : AllRewards) stop(reward->object());
  stop(RewardLabel->object());
}

void MysteryBoxSelectionScript::ResetBoxes() {
  for (const auto& box : Boxes) {
    box->Show();
    box->object().angles = Vec3(0);
    // The swelling and the fade work on the first child and the shake on the box itself, so both
    // need a reset.
    box->object().Child(0)->SetScale(1).alpha = 1;
  }
}

void MysteryBoxSelectionScript::BoxButtonTapped(Object& box) {
  if (!Select(box)) return;
  loopSequence->SetEnabled(false);
  // This tweener swings back and forth without end, until ShowReward switches it off.
  box.Get<engine::TweenRotation>()->SetEnabled(true);
  for (const std::size_t index : OtherBoxes())
    EaseIn<TweenAlpha>(*Boxes[index]->object().Child(0), OtherBoxFadeDuration, 0.5f);
  Invoke("ShowReward", SelectedBoxShakeDuration, &MysteryBoxSelectionScript::ShowReward);
}

void MysteryBoxSelectionScript::ShowReward() {
  SelectedBox->Get<engine::TweenRotation>()->SetEnabled(false);
  ShowBlast();
  EaseIn<TweenAlpha>(*SelectedBox->Child(0), SelectedBoxHideDuration, 0.02f);
  // Scheduled before the check for a prize, so the chosen box goes away even when the draw gave
  // nothing.
  Invoke("HideSelectedBox", SelectedBoxHideDuration, [this] { SelectedBox->Hide(); });
  if (!FinalRewardItem) return;

  DressRewards();
  RewardSprite->Show();
  EaseIn<TweenScale>(RewardSprite->object(), RewardScaleDuration, Vec3(1));
  // The wait must match the tween's duration: nothing else tells this chain that the tween has
  // ended.
  Invoke("RewardScaleTweenFinished", RewardScaleDuration, &MysteryBoxSelectionScript::RewardScaleTweenFinished);
}

void MysteryBoxSelectionScript::RewardScaleTweenFinished() {
  EaseIn<engine::TweenPosition>(RewardSprite->object(), RewardMoveDuration, Vec3(0));
  Invoke("RewardMoveTweenFinished", RewardMoveDuration, &MysteryBoxSelectionScript::RewardMoveTweenFinished);
}

void MysteryBoxSelectionScript::RewardMoveTweenFinished() {
  Celebrate();
  EaseIn<TweenScale>(RewardLabel->object(), RewardLblScaleDuration, Vec3(1));
  for (const std::size_t index : OtherRewards()) {
    AllRewards[index]->Show();
    EaseIn<TweenScale>(AllRewards[index]->object(), OtherRewardScaleDuration, Vec3(1));
  }
}

}  // namespace tollimo
