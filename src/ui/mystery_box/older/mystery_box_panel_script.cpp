/*
 * Grants a prize at each showing and then plays it out. The grant comes before any animation, so
 * hiding the panel early costs the player nothing. From there each step waits for the one before:
 * the prize grows, the label counts up, and the continue button fades in.
 */
#include "ui/mystery_box/older/mystery_box_panel_script.h"

#include "content/spin_rewards.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "ui/counters/tween_label_counter.h"
#include "ui/mystery_box/mystery_box.h"

namespace tollimo {

void MysteryBoxPanelScript::OnShow() {
  // The tweeners are rewound before the draw, because GetRewardItem starts the first of them.
  ResetAnimations();
  GetRewardItem();
  mystery_box::CountShowing();
}

void MysteryBoxPanelScript::ResetAnimations() {
  RewardScale->ResetToBeginning();
  RewardScale->SetEnabled(false);
  RewardLabel->Hide();
  ButtonAlphaTween->ResetToBeginning();
  ButtonAlphaTween->SetEnabled(false);
  ContinueButton->object().alpha = 0;
}

void MysteryBoxPanelScript::GetRewardItem() {
  const std::string type = mystery_box::TypeForRoom();
  RewardItem = SpinRewardsManager::CalculateRewardForSpinType(type);
  if (!RewardItem) return;
  mystery_box::Grant(*RewardItem);
  mystery_box::Report(*RewardItem, type);
  mystery_box::Depict(*RewardItem, *RewardSprite);
  RewardScale->PlayForward();

  const auto element = RewardItem->Element();
  RewardLabel->from = 1;
  RewardLabel->to = RewardItem->TotalValue();
  // An element worth 50 or more counts for a full second; one worth 49, or no element at all, for
  // 0.3 seconds.
  RewardLabel->duration = element && element->Value() >= 50 ? 1 : 0.3f;
  RewardLabel->formatString = "{0} " + RewardItem->CurrencyName();
}

void MysteryBoxPanelScript::ScaleAnimationDone() {
  Invoke("ShowRewardDescription", 0.3f, &MysteryBoxPanelScript::ShowRewardDescription);
}

void MysteryBoxPanelScript::ShowRewardDescription() {
  RewardLabel->Show();
  RewardLabel->Restart();
}

}  // namespace tollimo
