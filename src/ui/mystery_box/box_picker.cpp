/*
 * Draws the prizes, records which box was chosen and sets up the reveal, leaving the timing to the
 * derived screen. Boxes, AllRewards and RewardItems run in parallel: one index means the same box
 * in each. Prepare starts a showing, and Select has to come before DressRewards and ShowBlast,
 * which read what it stored.
 */
#include "ui/mystery_box/box_picker.h"

#include <algorithm>

#include "content/spin_rewards.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/util/text.h"
#include "ui/mystery_box/chest.h"
#include "ui/mystery_box/mystery_box.h"

namespace tollimo {

void BoxPicker::OnCreate() {
  for (const auto& box : Boxes) box->OnClick.Add(this, &BoxPicker::BoxButtonTapped);
}

void BoxPicker::Prepare(const std::string& spinType) {
  // The draw fills this list, so the prizes of the last showing must be out of it first.
  RewardItems.clear();
  FinalRewardItem = SpinRewardsManager::CalculateReward(spinType, RewardItems);
  RewardLabel->SetText(
      FinalRewardItem ? Util::Format("{0} {1}", FinalRewardItem->TotalValue(), FinalRewardItem->CurrencyName()) : "");
  SelectedBox = {};
  isSelected = false;
  for (const auto& box : Boxes) box->object().GetInChildren<Chest>()->SetSkin(spinType);
  ResetRewardSprites();
  ChooseLabel->Show();
  for (const auto& trimming : {SunBurst, BlastFX, ConfettiFX}) {
    if (trimming) trimming->Hide();
  }
}

void BoxPicker::ResetRewardSprites() {
  RewardLabel->object().SetScale(kSpeck).Hide();
  for (const auto& reward : AllRewards) {
    reward->object().SetScale(kSpeck).Hide();
    // DressRewards hides the amount of the winning prize, and next time that sprite may belong to
    // another box.
    reward->object().Child(0)->Show();
  }
}

bool BoxPicker::Select(engine::Object& box) {
  // Only the first choice counts until Prepare clears the flag; later ones leave the selection as
  // it is.
  if (isSelected) return false;
  isSelected = true;
  SelectedBox = box;
  RewardSprite = AllRewards[SelectedIndex()];
  return true;
}

std::size_t BoxPicker::SelectedIndex() const {
  // SelectedBox must be set and be one of Boxes. For an object that is not, the search ends at
  // Boxes.size(), which is no valid index.
  return static_cast<std::size_t>(std::find(Boxes.begin(), Boxes.end(), SelectedBox->Get<engine::Button>()) -
                                  Boxes.begin());
}

std::vector<std::size_t> BoxPicker::OtherBoxes() const {
  std::vector<std::size_t> others;
  for (std::size_t index = 0; index < Boxes.size(); ++index) {
    if (index != SelectedIndex()) others.push_back(index);
  }
  return others;
}

std::vector<std::size_t> BoxPicker::OtherRewards() const {
  auto others = OtherBoxes();
  // The draw may give fewer prizes than there are boxes: with box 1 chosen out of four and three
  // prizes, 0, 2 and 3 become 0 and 2.
  std::erase_if(others, [this](std::size_t index) { return index >= RewardItems.size(); });
  return others;
}

void BoxPicker::DressRewards() {
  const auto dress = [this](std::size_t index, const SpinRewardItem& prize, float side) {
    engine::Sprite& sprite = *AllRewards[index];
    sprite.fit = engine::Vec2(side);
    mystery_box::Depict(prize, sprite);
    // Read now rather than at building time, since the boxes may have moved.
    sprite.object().SetWorldPosition(Boxes[index]->object().WorldPosition());
    sprite.object().GetInChildren<engine::Label>()->SetText(Util::Format("+ {0}", prize.TotalValue()));
  };
  // Call this only when FinalRewardItem is set, as it is dereferenced here.
  dress(SelectedIndex(), *FinalRewardItem, RewardSide);
  RewardSprite->object().Child(0)->Hide();
  for (const std::size_t index : OtherRewards()) dress(index, *RewardItems[index], OtherRewardSide);
}

void BoxPicker::ShowBlast() {
  ChooseLabel->Hide();
  SelectedBox->GetInChildren<Chest>()->Burst();
  if (!BlastFX) return;
  // Takes only x and y from the box, so the effect always plays at z = 0.
  BlastFX->SetWorldPosition({engine::Vec2(SelectedBox->WorldPosition()), 0});
  BlastFX->Show();
}

void BoxPicker::Celebrate() {
  SunBurst->Show();
  RewardLabel->Show();
  if (ConfettiFX) ConfettiFX->Show();
}

}  // namespace tollimo
