/*
 * Offers the daily reward in a bubble when the player enters the default room. On start it renews
 * a reward that is due again, then listens for room changes, each of which shows or hides the
 * bubble. A tap runs the callback handed to the bubble: it collects the reward drawn beforehand,
 * or, for ShowAd, plays an interstitial that pays coins. The time and the collected flag live in
 * PlayerProfile.
 */
#include "services/ads/reward_bubble/bubble_ad_manager.h"

#include "content/rules/game_settings.h"
#include "content/spin_rewards.h"
#include "framework/util/callback_guard.h"
#include "framework/util/date_time.h"
#include "profile/player_profile.h"
#include "services/ads/ad_manager.h"
#include "services/ads/reward_bubble/bubble_move_script.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

constexpr int kSecondsBetweenRewards = 86400;
constexpr int kCoinsForInterstitial = 10;

void StampDailyReward() { PlayerProfile::SetDailyRewardTime(static_cast<int>(Util::CurrentUTCTimestamp())); }

void RenewDailyReward() {
  const int last = PlayerProfile::DailyRewardTime();
  if (last == 0) StampDailyReward();
  // Both conditions must hold. If the last stamp is 1000, a collected reward returns from 87400
  // on, but not at 87399.
  if (Util::CurrentUTCTimestamp() - last >= kSecondsBetweenRewards && PlayerProfile::IsDailyRewardCollected()) {
    PlayerProfile::SetIsDailyRewardCollected(false);
  }
}

void CollectDailyReward(const std::shared_ptr<SpinRewardItem>& item) {
  StampDailyReward();
  PlayerProfile::SetIsDailyRewardCollected(true);
  if (!item) return;
  if (item->Type() == GameElementType::Coin) return PlayerProfile::UpdateCoins(item->TotalValue());
  PlayerProfile::UpdateDailyItem(item->Id(), item->TotalValue());
}

}  // namespace

void BubbleAdManager::OnStart() {
  if (const auto settings = GameSettingsManager::ConfigDetails()) MaxAdViewCount = settings->MaxAdDisplayForBubble();
  GameSceneManager::Instance->OnSceneChange.Add(this, &BubbleAdManager::HandleSceneChanged);
  RenewDailyReward();
  // The room entered before the subscription raises no event here, so it is handled by hand, after
  // the renewal has settled the flag.
  HandleSceneChanged(GameSceneManager::Instance->CurrentRoom);
}

void BubbleAdManager::HandleSceneChanged(RoomNames room) {
  const bool due = !PlayerProfile::ShouldShowTutorial() && !PlayerProfile::IsDailyRewardCollected();
  (room == RoomNames::Default && due) ? ShowDailyReward() : HideBubble();
}

void BubbleAdManager::ShowDailyReward() {
  const auto item = SpinRewardsManager::CalculateRewardForSpinType(SpinConfigTypes::Ad);
  ShowAdBubble([item] { CollectDailyReward(item); }, item);
}

void BubbleAdManager::ShowAd() {
  ShowAdBubble(CallbackGuard::VerifyCallback(this, [this] { ShowInterstitial(); }), nullptr);
}

void BubbleAdManager::ShowInterstitial() {
  IAdManager& interstitials = AdManager::Interstitial();
  // With nothing ready, the tap only asks for a new load and pays nothing.
  if (!interstitials.IsReady()) return interstitials.Refresh();
  interstitials.ShowAd([](bool shown) {
    if (shown) PlayerProfile::UpdateCoins(kCoinsForInterstitial);
  });
  ++AdViewCount;
}

void BubbleAdManager::ShowAdBubble(std::function<void()> callback, std::shared_ptr<SpinRewardItem> item) {
  Bubble->ShowBubble(std::move(callback), std::move(item));
}

void BubbleAdManager::HideBubble() { Bubble->HideBubble(); }

}  // namespace tollimo
