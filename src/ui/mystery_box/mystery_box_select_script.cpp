/*
 * Runs one showing of the box screen as a chain of tweens, where the end of one step starts the
 * next. OnShow resets the boxes and sets them floating; a tap that Select accepts stops the
 * floating, starts the shake and takes the prize, and the reveal then goes on by itself to
 * StartClose. BoxTweens and RewardTweens are indexed by box and hold the tweens of the current
 * step, so that OnHide can stop the chain wherever it stands. A new step has to put its tween in
 * one of these lists, or it would outlive the showing.
 */
#include "ui/mystery_box/mystery_box_select_script.h"

#include "character/main_controller.h"
#include "content/spin_rewards.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/storage/local_storage.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_clips.h"
#include "shell/sound/sound_manager.h"
#include "ui/mystery_box/chest.h"
#include "ui/mystery_box/mystery_box.h"

namespace tollimo {

using engine::Ease;
using engine::Tween;

namespace {

constexpr float kSecondsToClose = 5;

void StopRunningTweens(const std::vector<Tween>& tweens) {
  for (const Tween& tween : tweens) tween.Destroy();
}

}  // namespace

void MysteryBoxSelectScript::OnCreate() {
  BoxPicker::OnCreate();
  CloseButton->OnClick.Add(this, &MysteryBoxSelectScript::CloseButtonTapped);
}

void MysteryBoxSelectScript::OnShow() {
  mystery_box::CountShowing();
  MainController::instance->StopListeningAndTalking();
  CloseButton->Hide();
  if (spinType.empty()) spinType = mystery_box::TypeForRoom();
  // This has to come before the tweens below: they move and scale by an amount, so they start from
  // wherever the box stands.
  ResetBoxes();
  Prepare(spinType);

  BoxTweens.clear();
  for (const auto& box : Boxes) {
    // The delay is the number of tweens already in the list, so box 0 starts at once, box 1 after
    // one second and box 2 after two.
    BoxTweens.push_back(Tween::To(box->object(), BoxFloatSpeed)
                            .WorldPositionBy(BoxFloatAmount)
                            .ScaleBy(BoxScaleAmount)
                            .Eased(Ease::InOut)
                            .PingPong()
                            .Delay(static_cast<float>(BoxTweens.size())));
  }
  // Gives RewardTweens one slot for each box, since the later steps write to it by index without
  // growing it.
  RewardTweens = BoxTweens;
}

void MysteryBoxSelectScript::OnHide() {
  // Tweens run on while hidden, and the rest of this reveal would play into the next showing.
  StopRunningTweens(BoxTweens);
  StopRunningTweens(RewardTweens);
  // Drops the Close that StartClose has scheduled. After a tap on the close button it would still
  // be pending, and could hide the next showing.
  CancelInvoke();
  if (SoundManager::instance) SoundManager::instance->StopSound();
  if (MainController::instance) MainController::instance->StartListeningTalking();
}

// Undoes what a reveal leaves behind: the shake's angles, the fades, the scales, the disabled
// boxes and the hidden chosen one. BoxPositionList needs an entry for each box.
void MysteryBoxSelectScript::ResetBoxes() {
  for (std::size_t index = 0; index < Boxes.size(); ++index) {
    engine::Object& box = Boxes[index]->object();
    box.position = BoxPositionList[index];
    box.angles = engine::Vec3(0);
    box.alpha = 1;
    box.SetScale(1).Show();
    Boxes[index]->SetEnabled(true);
  }
}

void MysteryBoxSelectScript::BoxButtonTapped(engine::Object& box) {
  if (!Select(box)) return;
  SoundManager::instance->PlaySound(SoundClips::BoxOpen);
  SoundManager::instance->PlaySound("DrumRoll");
  // The floating tweens must go first, or they would work against the shake and the fades on the
  // same objects. Their slots are then filled anew.
  StopRunningTweens(BoxTweens);
  FadeBoxesExcept();

  const std::size_t index = SelectedIndex();
  // The scale is set back to 1 because the floating may have stopped in mid-stretch. The shake
  // lasts BoxShakeSpeed seconds and passes its effort to the chest as it runs.
  BoxTweens[index] = Tween::To(box.SetScale(1), BoxShakeSpeed)
                         .ShakeAngles(BoxShakeAmount)
                         .Each([chest = box.GetInChildren<Chest>()](float effort) { chest->Strain(effort); })
                         .OnComplete(this, [this, index] { HideBox(index); });
  TakePrize();
}

void MysteryBoxSelectScript::TakePrize() {
  {
    // The wait and the prize are saved together: neither may be had without the other.
    const LocalStorage::Batch batch;
    // Only the default room starts a new wait, and it does so even when the draw gave nothing.
    if (GameSceneManager::Instance->CurrentRoom == RoomNames::Default)
      PlayerProfile::SetMysteryBoxTime(static_cast<int>(Util::CurrentUTCTimestamp()));
    if (FinalRewardItem) mystery_box::Grant(*FinalRewardItem);
  }
  // Reported after the batch has ended, so the report is no part of what is saved together.
  if (FinalRewardItem) mystery_box::Report(*FinalRewardItem, mystery_box::TypeForRoom());
}

void MysteryBoxSelectScript::FadeBoxesExcept() {
  const auto others = OtherBoxes();
  for (const std::size_t index : others) {
    Boxes[index]->SetEnabled(false);
    BoxTweens[index] = Tween::To(Boxes[index]->object(), OtherBoxFadeSpeed).Alpha(0.3f);
  }
  // The fades all take the same time, so the end of the last one stands for them all and the next
  // step runs once. There must be at least one other box.
  BoxTweens[others.back()].OnComplete(this, &MysteryBoxSelectScript::MoveBoxesAway);
}

void MysteryBoxSelectScript::MoveBoxesAway() {
  for (const std::size_t index : OtherBoxes()) {
    engine::Object& box = Boxes[index]->object().SetScale(1);
    // Boxes above the middle go up and the rest, those at exactly 0 included, go down. The alpha
    // rises again here, from 0.3 to 0.5.
    const float away = box.WorldPosition().y > 0 ? 0.1f : -0.1f;
    BoxTweens[index] = Tween::To(box, 0.5f).WorldPositionBy({0, away, 0}).Scale(0.9f).Alpha(0.5f).Eased(Ease::InOut);
  }
}

void MysteryBoxSelectScript::HideBox(std::size_t index) {
  ShowBlast();
  SoundManager::instance->PlaySound("PartyPopper");
  BoxTweens[index] =
      Tween::To(*SelectedBox, SelectedtBoxFadeSpeed).Alpha(kSpeck).Eased(Ease::In).OnComplete(this, [this, index] {
        ShowRewardAt(index);
      });
}

void MysteryBoxSelectScript::ShowRewardAt(std::size_t index) {
  SelectedBox->Hide();
  // Without a prize the reveal ends here, and only the closing is left.
  if (!FinalRewardItem) return StartClose();
  DressRewards();
  RewardSprite->Show();
  SoundManager::instance->PlaySound("Sparkle");
  RewardTweens[index] =
      Tween::To(RewardSprite->object(), RewardScaleSpeed).Scale(1).Eased(Ease::BackOut).OnComplete(this, [this, index] {
        MoveRewardToCenter(index);
      });
}

void MysteryBoxSelectScript::MoveRewardToCenter(std::size_t index) {
  RewardTweens[index] = Tween::To(RewardSprite->object(), RewardMoveSpeed)
                            .WorldPosition(engine::Vec3(0))
                            .Eased(RewardMoveType)
                            .OnComplete(this, &MysteryBoxSelectScript::ShowRewardLabel);
}

void MysteryBoxSelectScript::ShowRewardLabel() {
  Celebrate();
  SoundManager::instance->PlaySound("TaDa");
  // The move that used this slot has just ended, so the label's tween can take it over and OnHide
  // still finds it.
  RewardTweens[SelectedIndex()] = Tween::To(RewardLabel->object(), RewardLblScaleSpeed)
                                      .Scale(1)
                                      .Eased(Ease::BackOut)
                                      .OnComplete(this, &MysteryBoxSelectScript::ShowOtherRewards);
}

void MysteryBoxSelectScript::ShowOtherRewards() {
  const auto others = OtherRewards();
  if (others.empty()) return StartClose();
  for (const std::size_t index : others) {
    Boxes[index]->object().GetInChildren<Chest>()->Burst();
    AllRewards[index]->Show();
    RewardTweens[index] = Tween::To(AllRewards[index]->object(), OtherRewardScaleSpeed).Scale(1).Eased(Ease::BackOut);
  }
  RewardTweens[others.back()].OnComplete(this, &MysteryBoxSelectScript::StartClose);
}

// The close button appears only now, so during the reveal there is nothing to tap. Left alone, the
// screen closes after kSecondsToClose.
void MysteryBoxSelectScript::StartClose() {
  CloseButton->Show();
  Invoke("Close", kSecondsToClose, &MysteryBoxSelectScript::Close);
}

void MysteryBoxSelectScript::CloseButtonTapped() {
  CloseButton->Hide();
  Close();
}

}  // namespace tollimo
