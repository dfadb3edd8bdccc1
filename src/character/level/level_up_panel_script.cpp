/*
 * Plays the level-up panel from the player's current level. On show it resets both badges, fills
 * in the texts and marks the unlocked items as new, then starts the level badge. The end of that
 * tween starts the coin badge. Closing asks for the birthday party, and viewing goes on from there
 * to the wardrobe.
 */
#include "character/level/level_up_panel_script.h"

#include "content/outfit.h"
#include "content/rules/player_levels.h"
#include "engine/render/label.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

// The handles, and a TweenScale on both badges, must be in place before this runs.
void LevelUpPanelScript::OnCreate() {
  LevelHUDTween = LevelHUD->Get<engine::TweenScale>();
  CoinRewardTween = CoinReward->Get<engine::TweenScale>();
  LevelHUDTween->OnFinished.Add(this, &LevelUpPanelScript::ShowCoinReward);
  CloseButton->OnClick.Add(this, &LevelUpPanelScript::CloseButtonTapped);
  ViewButton->OnClick.Add(this, &LevelUpPanelScript::ViewButtonTapped);
}

void LevelUpPanelScript::OnShow() {
  // The coins may have been on their way in when the panel was last closed.
  CoinRewardTween->SetEnabled(false);
  // Both badges wait at size zero until their tweens grow them, the coins only after the level.
  LevelHUD->SetScale(0);
  CoinReward->SetScale(0);
  const auto level = PlayerProfile::PlayerLevel();
  if (!level) return;
  LevelLabel->SetText(std::to_string(level->Level()));
  CoinRewardLabel->SetText(std::to_string(level->Coins()));
  UnlockedCharacterContainer->SetActive(!level->UnlockChars().empty());

  // The items are marked before the message goes out, so a listener that reads the profile finds
  // them.
  for (const std::string& id : level->UnlockItems()) PlayerProfile::AddToNewlyUnlockedItem(id);
  MessageBroker::Publish(Messages::AppNewUnlocked);
  if (const auto outfit = UnlockedOutfit()) UnlockedCharacter->SetPicture(outfit->Image());
  ShowLevelHUD();
  // Closing it opens the party, whose room is read while the panel is looked at.
  if (GameSceneManager::Instance) GameSceneManager::Instance->ExpectNextRooms({RoomNames::Birthday});
}

void LevelUpPanelScript::ShowLevelHUD() { LevelHUDTween->Restart(); }

void LevelUpPanelScript::ShowCoinReward() {
  const auto level = PlayerProfile::PlayerLevel();
  // A level without coins leaves the badge at scale zero, so no plate with a 0 appears.
  if (!level || level->Coins() < 1) return;
  CoinRewardTween->Restart();
  PlayerProfile::UpdateCoinsEarnedInLvlUp(1);
}

void LevelUpPanelScript::CloseButtonTapped() {
  GameSceneManager::Instance->ShowBirthdayParty();
  Hide();
}

void LevelUpPanelScript::ViewButtonTapped() {
  // The whole closing runs first, so the party is asked for before the wardrobe.
  CloseButtonTapped();
  if (const auto outfit = UnlockedOutfit()) GameSceneManager::Instance->GoToWardRobe(outfit->ItemGameElement());
}

std::shared_ptr<Outfit> LevelUpPanelScript::UnlockedOutfit() {
  const auto level = PlayerProfile::PlayerLevel();
  if (!level || level->UnlockChars().empty()) return nullptr;
  // Only the first id is used, so a level that unlocks two outfits shows one here.
  return WardRobeManager::GetOutfitById(level->UnlockChars().front());
}

}  // namespace tollimo
