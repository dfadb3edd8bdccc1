#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {
class Atlas;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class AssetManager;
class SpinRewardItem;

/// The floating bubble. It drifts from one resting point to the next, follows a finger that drags it, and bursts at a
/// tap, dropping what it carries. Its object needs a TouchListener.
class BubbleMoveScript final : public engine::Component {
 public:
  /// Viewport points; at least one.
  std::vector<engine::Vec3> FinalBubblePositions;
  /// In the interface's world units a second.
  float speed = 0.1f;
  /// Whether it moves to any of the points, rather than to the next.
  bool isRandom = false;
  float moveDelay = 2, startDelay = 1;
  /// The burst and the skin. Either may be absent.
  engine::Handle<engine::Object> BurstFX, BubbleIcon;
  engine::Handle<engine::Sprite> ItemIcon, RewardIcon;
  engine::Handle<engine::Label> RewardLabel;

  /// The callback runs at the tap. Either argument may be empty.
  void ShowBubble(std::function<void()> callback, std::shared_ptr<SpinRewardItem> reward);
  void HideBubble() { Hide(); }
  void FireCallBack() { HideBubble(); }
  // The label under the bubble.
  void ShowReward(const SpinRewardItem& item);
  void ShowCoinReward(int amount);

  /// The top left corner if no resting point is within a distance of 1.
  engine::Vec3 GetNearestPoint(engine::Vec3 point) const;

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

  void BubbleTapped();
  void BubblePressed(bool isPressed);

  engine::Vec3 ViewportPoint() const;
  engine::Vec3 RandomPoint() const;
  engine::Vec3 NextPoint() const;
  void MoveRandomly();
  void MoveToNearestPoint();
  void MoveTo(engine::Vec3 viewport);
  void MoveComplete();
  void StopMove();
  void FollowMousePointer();

  void UpdateItemIcon();
  void ShowItemDropping();
  void ShowRewardLabel(engine::Atlas AssetManager::*atlas, const std::string& picture, int amount);

  std::shared_ptr<SpinRewardItem> rewardItem;
  std::function<void()> btnCallback;
  /// The drift, and the current step of the reward's fall.
  engine::Tween tween, tweenChain;
  bool isManuallyMoved = false;
  bool _wasDragged = false, _hasBurst = false;
};

}  // namespace tollimo
