#pragma once

#include <functional>
#include <memory>

#include "engine/scene/object.h"
#include "shell/room_names.h"

namespace tollimo {

class BubbleMoveScript;
class SpinRewardItem;

/// Decides when the bubble floats over the living room, and what a tap on it grants: the daily reward, or a few coins
/// for an interstitial. A collected daily reward comes back at the first start of the game a day or more later.
class BubbleAdManager final : public engine::Component {
 public:
  engine::Handle<BubbleMoveScript> Bubble;
  /// The interstitials shown through the bubble in this run. Nothing holds it to the maximum.
  int AdViewCount = 0, MaxAdViewCount = 0;

  void HandleSceneChanged(RoomNames room);
  /// Draws the reward afresh each time.
  void ShowDailyReward();
  void ShowAd();
  /// Without an item the bubble carries Tollimo's picture. The callback may be empty.
  void ShowAdBubble(std::function<void()> callback, std::shared_ptr<SpinRewardItem> item);
  void HideBubble();

 private:
  void OnStart() override;
  void ShowInterstitial();
};

/// The manager, and its hidden bubble as "RewardBubble".
BubbleAdManager& BuildRewardBubble(engine::Object& parent);

}  // namespace tollimo
