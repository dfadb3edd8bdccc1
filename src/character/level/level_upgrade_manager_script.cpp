/*
 * Shows the current level with its coins and outfit, pays the coins and arranges what is left to
 * show. Opening first undoes the changes of the last time, then fills in the texts and starts a
 * routine that pays, lays out and finally brings in the close button. Closing may ask for a
 * rating.
 */
#include "character/level/level_upgrade_manager_script.h"

#include "content/outfit.h"
#include "content/rules/player_levels.h"
#include "engine/render/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "framework/messaging/message_bus.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

namespace {

// Closing at level 3 does not ask for a rating, at level 4 it does.
constexpr int kLastLevelWithoutRating = 3;

}  // namespace

void LevelUpgradeManagerScript::OnStart() {
  m_CloseButton->OnClick.Add(this, &LevelUpgradeManagerScript::CloseButtonOnTap);
  // Must be read before the first opening, which puts the title and table back to these places.
  TextRewardPos = m_Text_Reward->position;
  TablePos = table->object().position;
}

void LevelUpgradeManagerScript::ShowLevelUpSceen() {
  const auto level = PlayerProfile::PlayerLevel();
  if (!level) return;
  m_LevelUpgradeConatiner->Show();
  m_CloseButton->object().SetScale(0);
  // From here on, everything that DrawLevelUp may have moved, shrunk or hidden is put back.
  m_Text_Reward->position = TextRewardPos;
  m_CoinsContainer->SetScale(1).Show();
  m_CharacterContainer->position = {0, 0, 1};
  m_CharacterContainer->Show();
  table->object().position = TablePos;
  table->object().SetScale(1).Show();
  table->object().DestroyChildren();

  m_lbl_LevelNumber->SetText(std::to_string(level->Level()));
  m_lbl_RewardCoin->SetText(" + " + std::to_string(level->Coins()));
  // There is one picture and one name, so the last outfit found stays on show. Ids without an
  // outfit are skipped.
  for (const std::string& id : level->UnlockChars()) {
    const auto outfit = WardRobeManager::GetOutfitById(id);
    if (!outfit) continue;
    m_CharacterImage->SetPicture(outfit->Image());
    m_lbl_CharaterName->SetText(outfit->Name());
  }
  table->Reposition();
  StartRoutine(DrawLevelUp(0, level->Coins() > 0, level->Coins(), !level->UnlockChars().empty()));
}

engine::Routine LevelUpgradeManagerScript::DrawLevelUp(float delay, bool isHaveCoin, int rewardCoins,
                                                       bool isUnlockedChar) {
  co_await engine::Seconds(delay);
  if (isHaveCoin) {
    PlayerProfile::UpdateCoins(rewardCoins);
    // Sent without an amount, just to redraw the label. CoinLabelHandler adds what a message
    // carries, so naming 50 coins here would pay 100.
    MessageBus::Instance().SendMessage({.Type = GameMessageType::UPDATE_COINS});
    m_Text_Reward->position = {0, 0, 1};
    if (!isUnlockedChar) {
      table->object().SetScale(0);
      m_CharacterContainer->Hide();
    }
  } else if (isUnlockedChar) {
    m_CoinsContainer->Hide();
    table->Hide();
    m_CharacterContainer->position = {0, 100, 1};
  }
  // Reached in every case, even with neither coins nor outfit, since the button was shrunk to zero
  // on opening.
  engine::Tween::To(m_CloseButton->object(), 1).Scale(1.f).Eased(engine::Ease::Linear);
}

void LevelUpgradeManagerScript::CloseButtonOnTap() {
  table->object().DestroyChildren();
  const auto level = PlayerProfile::PlayerLevel();
  if (level && level->Level() > kLastLevelWithoutRating) GameSceneManager::Instance->ShowRateUs();
  m_LevelUpgradeConatiner->Hide();
}

}  // namespace tollimo
