/*
 * Moves the reward bubble about the screen, lets the player drag it and bursts it at a tap.
 * ShowBubble stores the callback and the reward and places the bubble; OnShow starts a loop in
 * which each finished move schedules the next. A press breaks the loop and a release resumes it
 * from the nearest resting point. A tap ends it, runs the callback, and leads through the item's
 * fall and fade, or a short wait, to HideBubble. OnHide stops what is still pending and resets the
 * visuals for the next showing.
 */
#include "services/ads/reward_bubble/bubble_move_script.h"

#include <algorithm>

#include "content/spin_reward_item.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "framework/util/text.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

using engine::Camera;
using engine::Ease;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr float kSecondsOnTheSpot = 10;
/// Where the reward lands, as a share of the screen's height.
constexpr float kFloor = 0.15f;

}  // namespace

void BubbleMoveScript::OnCreate() {
  const auto touches = object().Get<engine::TouchListener>();
  touches->OnClick.Add(this, &BubbleMoveScript::BubbleTapped);
  touches->OnPress.Add(this, [this](engine::Object&, bool isPressed) { BubblePressed(isPressed); });
  touches->OnDragStart.Add(this, [this] { _wasDragged = true; });
}

void BubbleMoveScript::OnShow() {
  if (BubbleIcon) BubbleIcon->Show();
  ItemIcon->Show();
  Invoke("MoveRandomly", startDelay, &BubbleMoveScript::MoveRandomly);
}

void BubbleMoveScript::OnHide() {
  // A delayed hide left from a burst would otherwise close a bubble that was shown again in the
  // meantime.
  CancelInvoke("HideBubble");
  StopMove();
  tweenChain.Destroy();
  isManuallyMoved = false;
  RewardIcon->Hide();
  RewardLabel->Hide();
  ItemIcon->object().alpha = 1;
  if (BurstFX) BurstFX->Hide();
}

void BubbleMoveScript::ShowBubble(std::function<void()> callback, std::shared_ptr<SpinRewardItem> reward) {
  // One that is still bursting starts over with a whole skin.
  if (_hasBurst) HideBubble();
  _hasBurst = false;
  rewardItem = std::move(reward);
  btnCallback = std::move(callback);
  Show();
  UpdateItemIcon();
  object().SetWorldPosition(Camera::Ui().ViewportToWorld(RandomPoint()));
}

void BubbleMoveScript::UpdateItemIcon() {
  if (rewardItem) {
    ShowFrom(AtlasFor(rewardItem->Atlas()), *ItemIcon, rewardItem->SpriteName());
  } else {
    ShowFrom(&AssetManager::InstrumentAtlas, *ItemIcon, "tollimo_2d");
  }
  // Undoes the shift that the last fall gave the icon within the bubble.
  ItemIcon->object().position = Vec3(0);
}

Vec3 BubbleMoveScript::ViewportPoint() const { return Camera::Ui().WorldToViewport(object().WorldPosition()); }

Vec3 BubbleMoveScript::RandomPoint() const {
  return FinalBubblePositions.at(engine::Random::Range(0, static_cast<int>(FinalBubblePositions.size())));
}

Vec3 BubbleMoveScript::NextPoint() const {
  const auto nearest =
      std::find(FinalBubblePositions.begin(), FinalBubblePositions.end(), GetNearestPoint(ViewportPoint()));
  // The last point leads back to the first: of three points, index 1 goes to 2, and 2 to 0. A
  // fallback corner that is not in the list makes find return end(), which also leads to index 0.
  return FinalBubblePositions.end() - nearest > 1 ? nearest[1] : FinalBubblePositions.at(0);
}

Vec3 BubbleMoveScript::GetNearestPoint(Vec3 point) const {
  Vec3 best(0, 1, 0);
  float bestDistance = 1;
  for (const Vec3& candidate : FinalBubblePositions) {
    const float distance = glm::distance(candidate, point);
    if (distance > bestDistance) continue;
    best = candidate;
    bestDistance = distance;
  }
  return best;
}

void BubbleMoveScript::MoveRandomly() { MoveTo(isRandom ? RandomPoint() : NextPoint()); }

void BubbleMoveScript::MoveToNearestPoint() { MoveTo(GetNearestPoint(ViewportPoint())); }

void BubbleMoveScript::MoveTo(Vec3 viewport) {
  StopMove();
  const Vec3 target = Camera::Ui().ViewportToWorld(viewport);
  const float seconds = glm::distance(object().WorldPosition(), target) / speed;
  // A distance of 0.5 at a speed of 0.1 takes 5 seconds. When the bubble is already at its target,
  // a tween of fixed length stands in, and its completion keeps the loop going.
  tween = Tween::To(object(), seconds > 0 ? seconds : kSecondsOnTheSpot)
              .WorldPosition(target)
              .Eased(Ease::BounceOut)
              .OnComplete(this, &BubbleMoveScript::MoveComplete);
}

void BubbleMoveScript::MoveComplete() { Invoke("MoveRandomly", moveDelay, &BubbleMoveScript::MoveRandomly); }

void BubbleMoveScript::StopMove() {
  // The next move too, or it would pull the bubble from under a finger, or carry off the falling reward.
  CancelInvoke("MoveRandomly");
  tween.Destroy();
}

void BubbleMoveScript::BubblePressed(bool isPressed) {
  if (_hasBurst) return;
  if (isPressed) {
    StopMove();
    isManuallyMoved = true;
    // Cleared at the next press and not at the release, so that a click arriving after the release
    // still sees the drag.
    _wasDragged = false;
  } else if (isManuallyMoved) {
    isManuallyMoved = false;
    MoveToNearestPoint();
  }
}

void BubbleMoveScript::OnFrame() {
  if (isManuallyMoved) FollowMousePointer();
}

void BubbleMoveScript::FollowMousePointer() {
  // A pointer past the edge, say at 1.2 of the width, is held at 1, so the bubble's position stays
  // on the screen.
  const engine::Vec2 viewport = glm::clamp(engine::Input::PointerPosition() / engine::kScreenSize, 0.f, 1.f);
  object().SetWorldPosition(Camera::Ui().ViewportToWorld({viewport, 0}));
}

void BubbleMoveScript::BubbleTapped() {
  // The bubble stays under the finger, so the end of a drag arrives as a click too.
  if (_hasBurst || _wasDragged) return;
  _hasBurst = true;
  StopMove();
  engine::Button::OnSound()("BubblePop");
  if (BurstFX) BurstFX->Show();
  if (BubbleIcon) BubbleIcon->Hide();
  isManuallyMoved = false;
  // The copy keeps the function alive should it replace btnCallback while it runs, as a call to
  // ShowBubble would.
  if (const auto callback = btnCallback) callback();
  ItemIcon->SetActive(rewardItem != nullptr);
  rewardItem ? ShowItemDropping() : Invoke("HideBubble", 0.5f, &BubbleMoveScript::HideBubble);
}

void BubbleMoveScript::ShowItemDropping() {
  engine::Object& icon = ItemIcon->object();
  Vec3 landing = Camera::Ui().WorldToViewport(icon.WorldPosition());
  // Only the height changes, so an item at (0.6, 0.8) falls straight down to (0.6, 0.15).
  landing.y = kFloor;
  const auto fade = [this] {
    // The fade takes the place of the fall in tweenChain, so OnHide can stop whichever of the two
    // is running.
    tweenChain = Tween::To(ItemIcon->object(), 0.3f).Alpha(0).OnComplete(this, &BubbleMoveScript::HideBubble);
  };
  tweenChain = Tween::To(icon, 1)
                   .WorldPosition(Camera::Ui().ViewportToWorld(landing))
                   .Eased(Ease::BounceOut)
                   .OnComplete(this, fade);
}

void BubbleMoveScript::ShowReward(const SpinRewardItem& item) {
  ShowRewardLabel(AtlasFor(item.Atlas()), item.SpriteName(), item.Quantity());
}

void BubbleMoveScript::ShowCoinReward(int amount) { ShowRewardLabel(&AssetManager::CommonAtlas, "Coin_icon", amount); }

void BubbleMoveScript::ShowRewardLabel(engine::Atlas AssetManager::*atlas, const std::string& picture, int amount) {
  ShowFrom(atlas, *RewardIcon, picture);
  RewardIcon->SizeToPicture().object().SetScale(0.7f);
  RewardLabel->SetText(Util::Format("+ {0}", amount));
  // Both stay visible until OnHide hides them.
  RewardIcon->Show();
  RewardLabel->Show();
}

}  // namespace tollimo
