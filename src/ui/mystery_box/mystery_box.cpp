/*
 * Holds the rules for when a box is due, which type it is, and what a prize does. It has no state
 * of its own: it reads and writes PlayerProfile, and asks GameSceneManager where the player is.
 * Grant changes the profile and Report only publishes a message, so a prize that should be both
 * given and reported needs both calls.
 */
#include "ui/mystery_box/mystery_box.h"

#include "content/rules/local_notification_config.h"
#include "content/spin_rewards.h"
#include "content/travel_location.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"

namespace tollimo::mystery_box {

std::int64_t SecondsUntilFree() {
  const std::int64_t lastBox = PlayerProfile::MysteryBoxTime();
  // With no box on record the wait is 0. A box at 1000 with an interval of 600 leaves 400 at time
  // 1200, and -100 at 1700.
  return lastBox < 1 ? 0 : lastBox + LocalNotifcationConfig::MysteryBoxSeconds() - Util::CurrentUTCTimestamp();
}

std::string TypeForRoom() {
  const GameSceneManager& shell = *GameSceneManager::Instance;
  if (shell.CurrentRoom == RoomNames::Default) return SpinConfigTypes::Free;
  // The location may be null, and then the type is silver.
  return shell.CurrentLocation ? shell.CurrentLocation->MysteryBoxType() : SpinConfigTypes::Silver;
}

void CountShowing() {
  // Any room other than Travel counts as home.
  const bool onTrip = GameSceneManager::Instance->CurrentRoom == RoomNames::Travel;
  (onTrip ? PlayerProfile::UpdateMybOpenViaTravel : PlayerProfile::UpdateMybOpenViaHome)(1);
}

void Grant(const SpinRewardItem& prize) {
  // A type that matches no branch changes nothing in the profile.
  const std::string type = prize.Type();
  if (type == GameElementType::Coin) {
    PlayerProfile::UpdateCoins(prize.TotalValue());
    // Passes 1 for each prize, whatever its value; the amount went into the call above.
    PlayerProfile::UpdateCoinsEarnedInMyb(1);
  } else if (type == GameElementType::Ladoo) {
    PlayerProfile::UpdateLadoos(prize.TotalValue());
    PlayerProfile::UpdateLadoossEarnedInMyb(1);
  } else if (type == GameElementType::Collectible) {
    PlayerProfile::UpdateCollectible(prize.Id(), prize.TotalValue());
  } else if (type == GameElementType::Outfit) {
    // Only the id is passed on, so the prize's value plays no part for an outfit.
    PlayerProfile::AddFeatureToInventory(prize.Id());
  } else if (type == GameElementType::DailyUseItem) {
    PlayerProfile::UpdateDailyItem(prize.Id(), prize.TotalValue());
  }
}

void Report(const SpinRewardItem& prize, const std::string& boxType) {
  MessageBroker::Publish(Messages::HomeMysteryBoxTap,
                         {{"REW", prize.Name()}, {"MYBT", boxType}, {"VIA", GameSceneManager::Instance->ViaRoom()}});
}

void Depict(const SpinRewardItem& prize, engine::Sprite& sprite) {
  // A sprite named "Gem" is looked up as "Large_Gem" first, and shown as "Gem" if there is no such
  // texture.
  const std::string large = "Large_" + prize.SpriteName();
  sprite.SetPicture(engine::Texture::Named(large) ? large : prize.SpriteName());
}

}  // namespace tollimo::mystery_box
