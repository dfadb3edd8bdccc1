/*
 * Follows the reward bubble in the living room: which prize it draws, what a tap pays, when an
 * interstitial stands between the two, and how it moves. The prizes come from the synced spin
 * rewards, so these are set before the launch. Payment is measured as the change in coins around a
 * tap.
 */
#include "character/character_test.h"
#include "content/spin_rewards.h"
#include "engine/resources/deployment.h"
#include "engine/scene/scene.h"
#include "services/ads/reward_bubble/bubble_ad_manager.h"
#include "services/ads/reward_bubble/bubble_move_script.h"

namespace tollimo {
namespace {

class RewardBubble : public CharacterTest {
 protected:
  static BubbleAdManager& Manager() { return *engine::Scene::Find("BubbleAdManager")->Get<BubbleAdManager>(); }
};

TEST_F(RewardBubble, EveryVisitDrawsAgainAndATapPaysQuantityTimesValue) {
  // With one bucket holding one item, the draw has a single possible result: two of IRC-001, which
  // pay twice its value.
  Sync("spinrewards",
       R"({"tp": "ad", "esp": 99, "bkts": [{"pr": 1, "it": [{"ge": "IRC-001", "ic": true, "qt": 2}]}]})");
  Launch();
  GoTo(RoomNames::Kitchen);
  GoTo(RoomNames::Default);
  // The launch draws once and the return to the living room draws again, which makes two.
  EXPECT_EQ(SpinRewardsManager::GetSpinTypeCount("ad"), 2);
  const int coins = PlayerProfile::Coins();
  pilot::Tap("RewardBubble");
  EXPECT_EQ(PlayerProfile::Coins() - coins, 2 * GameElementManager::GetGameElementById("IRC-001")->Value());
}

TEST_F(RewardBubble, AnEmptyDrawGrantsNothing) {
  Sync("spinrewards", "");
  Launch();
  EXPECT_EQ(pilot::Picture("RewardBubble/ItemIcon"), "tollimo_2d");
  const int coins = PlayerProfile::Coins();
  pilot::Tap("RewardBubble");
  pilot::Wait(0.6);
  EXPECT_EQ(PlayerProfile::Coins(), coins);
  EXPECT_FALSE(pilot::Visible("RewardBubble"));
}

TEST_F(RewardBubble, LeavingDuringTheFallLeavesItWholeForAnInterstitialThatPaysOnlyWhenShown) {
  Launch();
  pilot::Tap("RewardBubble");
  // Leaves the room while the tapped bubble is still falling, so its animation is cut off halfway.
  pilot::Wait(1.15);
  GoTo(RoomNames::Kitchen);
  // The first round leaves the outcome unscripted and pays 10 coins; in the second the ad fails
  // and pays none.
  for (const auto& [outcome, pay] : {std::pair{"", 10}, {"failed", 0}}) {
    engine::Deployment::Overlay(std::string(R"({"simulated_ad_outcome": ")") + outcome + "\"}");
    const int coins = PlayerProfile::Coins();
    Manager().ShowAd();
    // The bubble must be whole again, with its icon visible and its item opaque, although the last
    // fall never finished.
    EXPECT_TRUE(pilot::Visible("RewardBubble/BubbleIcon"));
    EXPECT_EQ(pilot::Find("RewardBubble/ItemIcon")->alpha, 1);
    pilot::Tap("RewardBubble");
    pilot::Wait(6);
    EXPECT_EQ(PlayerProfile::Coins() - coins, pay);
  }
  // Both rounds are counted, including the one that paid nothing.
  EXPECT_EQ(Manager().AdViewCount, 2);
}

TEST_F(RewardBubble, ItVisitsItsPointsInTurnAndStaysUnderAFingerAndOnTheScreen) {
  Launch();
  BubbleMoveScript& bubble = *Manager().Bubble;
  // The points are fractions of the screen, which is 576 by 1024 here, so (0.5, 0.5) means pixel
  // (288, 512). Half a pixel of error is allowed.
  const auto isAt = [&](engine::Vec2 viewport) {
    return glm::distance(bubble.object().ScreenPoint(), viewport * engine::Vec2(576, 1024)) < 0.5f;
  };
  // The index wraps round the list of points, so the bubble must start over after the last one.
  // The first leg gets 30 seconds, the later ones 7.
  for (int leg = 0; leg < 5; ++leg) {
    const engine::Vec3 point = bubble.FinalBubblePositions[leg % bubble.FinalBubblePositions.size()];
    EXPECT_TRUE(pilot::WaitUntil([&] { return isAt(point); }, leg == 0 ? 30 : 7)) << leg;
  }
  const engine::Vec2 from = bubble.object().ScreenPoint();
  // The finger goes 200 pixels past the left edge, but the bubble stops at the edge itself.
  pilot::Stroke(from, {-200, from.y}, 6);
  EXPECT_NEAR(bubble.object().ScreenPoint().x, 0, 2);
  EXPECT_EQ(bubble.GetNearestPoint({0.5f, -1, 0}), engine::Vec3(0, 1, 0));
}

}  // namespace
}  // namespace tollimo
