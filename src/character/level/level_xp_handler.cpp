/*
 * Carries experience from the broker to the profile, the level bar and the level-up panel. A gain
 * is stored and then animated. If it crosses a level, the bar raises an event that pays the coins
 * and, half a second later, a bus message opens the panel, and the energy is refilled. The same
 * handler refreshes the name, level and Facebook picture. LevelUpgradeHandler is the receiving end
 * of that bus message.
 */
#include "character/level/level_xp_handler.h"

#include "character/level/level_progress_bar_script.h"
#include "character/surroundings.h"
#include "content/rules/game_settings.h"
#include "content/rules/player_levels.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/slider.h"
#include "framework/game_config.h"
#include "framework/messaging/message_broker.h"
#include "framework/storage/local_storage.h"
#include "framework/util/callback_guard.h"
#include "framework/util/util.h"
#include "profile/player_profile.h"
#include "services/facebook/facebook_sdk.h"
#include "services/pictures/facebook_picture_downloader.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

namespace {

constexpr int kRookieLevel = 2;

}  // namespace

void LevelXPHandler::OnStart() {
  ShowLevel();
  if (LevelProgressBar) {
    // Connected before the broker can deliver a gain, so a level-up can't pass unpaid.
    LevelProgressBar->OnLevelledUpAnimationDone.Add(this, &LevelXPHandler::HandleLevelUpAnimationDone);
    UpdateProgressBar();
  }

  MessageBroker::Subscribe(Messages::AppXPRefresh, this, [this](const JsonObject& gain) {
    // UpdateXP uses the bar unchecked, so the test here guards it. Gains during the tutorial are
    // dropped, not saved up.
    if (LevelProgressBar && !PlayerProfile::ShouldShowTutorial()) UpdateXP(gain["amt"].AsInt());
  });
  MessageBroker::Subscribe(Messages::AppPlayerNameHudRefresh, this, &LevelXPHandler::ShowName);
  MessageBroker::Subscribe(Messages::AppFacebookConnected, this, &LevelXPHandler::Refresh);
  MessageBroker::Subscribe(Messages::AppFacebookLoggedOut, this, [this] { PlayerFBAvatar->Hide(); });
  Refresh();
}

void LevelXPHandler::UpdateXP(int xp) {
  // A new level and its coins reach the file together.
  const LocalStorage::Batch batch;
  ShowName();
  // Read before the update, because a level-up is found by comparing the experience before and
  // after.
  const int oldXp = PlayerProfile::PlayerXP();
  PlayerProfile::UpdateXP(xp);
  ShowLevel();
  // At a level-up the bar raises its event inside this call, so HandleLevelUpAnimationDone pays
  // the coins while the batch is still open.
  LevelProgressBar->AnimateProgressBar(PlayerProfile::LevelCompletionPercentage(),
                                       PlayerLevelManager::HasLeveledUp(oldXp, PlayerProfile::PlayerXP()));
}

void LevelXPHandler::UpdateProgressBar() {
  if (const auto level = PlayerProfile::PlayerLevel()) {
    LevelProgressBar->SetProgressBar(PlayerProfile::LevelCompletionPercentage(), level->MaximumXP(),
                                     level->MinimumXP());
  }
  LevelProgressBar->ShowMinMaxLabels(false);
  ShowName();
}

void LevelXPHandler::Refresh() {
  PlayerFBAvatar->SetActive(FacebookSDK::Instance().IsLoggedIn());
  // Checked after the switch above and through all parents, so nothing is downloaded while the
  // picture can't be seen.
  if (PlayerFBAvatar->ActiveInHierarchy()) UpdateFacebookPicture(Util::GetFBAvatarURL(PlayerProfile::FacebookId()));
}

void LevelXPHandler::UpdateFacebookPicture(const std::string& avatarURL) {
  if (avatarURL.empty()) return;
  AvatarURL = avatarURL;
  FacebookPictureDownloader::DownloadPictureFromURL(
      avatarURL, CallbackGuard::VerifyCallback(this, std::bind_front(&LevelXPHandler::OnImageLoaded, this)));
}

void LevelXPHandler::OnImageLoaded(std::shared_ptr<engine::Texture> texture) {
  // A failed download keeps the picture that is already there.
  if (!texture) return;
  PlayerFBTexture = std::move(texture);
  PlayerFBAvatar->Get<engine::Sprite>()->SetTexture(PlayerFBTexture);
}

// The profile holds the new experience by now, so PlayerLevel is the level just reached and its
// coins are the ones paid.
void LevelXPHandler::HandleLevelUpAnimationDone() {
  ShowLevel();
  if (const auto level = PlayerProfile::PlayerLevel()) PlayerProfile::UpdateCoins(level->Coins());
  // The bar raised its event as its 0.2 second fill began. The panel is therefore asked for at 0.5
  // seconds, while the second fill of 0.5 seconds lasts until about 0.7.
  Invoke("SendLevelUpMessage", 0.5f, &LevelXPHandler::SendLevelUpMessage);
}

void LevelXPHandler::SendLevelUpMessage() {
  MessageBus::Instance().SendMessage({.Type = GameMessageType::LEVEL_UPGRADE_POPUP_OPEN});
  // The achievement belongs to this one level, so later level-ups pass it by.
  if (const auto level = PlayerProfile::PlayerLevel(); level && level->Level() == kRookieLevel) {
    surroundings::UnlockAchievement(&GameSettingsConfig::RookieAchievementId, GameConfig::AchievementsRookieId);
  }
  // UpdateEnergy takes a change, not a total: with 30 of 100 it is given 70.
  PlayerProfile::UpdateEnergy(PlayerProfile::MaxEnergy() - PlayerProfile::Energy());
}

void LevelXPHandler::SliderTweenFinished() {
  const engine::Slider& slider = *m_slider->Get<engine::Slider>();
  // At half full, green and blue are 0.5 and the tint is pink.
  slider.bar().SetColor(engine::Mix({1, 0, 0}, {1, 1, 1}, slider.Value()));
  m_slider->Get<engine::TweenSlider>()->SetEnabled(false);
}

void LevelXPHandler::ShowName() { PlayerName->SetText(PlayerProfile::PlayerName()); }

void LevelXPHandler::ShowLevel() {
  const auto level = PlayerProfile::PlayerLevel();
  if (!level) return;
  m_levellbl->SetText("Level " + std::to_string(level->Level()));
  m_rewardlbl->SetText(std::to_string(level->Coins()));
}

void LevelUpgradeHandler::HandleMessage(GameMessage message) {
  if (message.Type != GameMessageType::LEVEL_UPGRADE_POPUP_OPEN) return;
  // Its coins are the child's already. Cut off before it could be shown, it leads on to the party as its closing does.
  if (!GameSceneManager::Instance) return LevelUpPanel->Show();
  GameSceneManager::Instance->ShowWhole(*LevelUpPanel, {}, [] {
    // Checked again because this runs later, when the scene manager may be gone.
    if (GameSceneManager::Instance) GameSceneManager::Instance->ShowBirthdayParty();
  });
}

}  // namespace tollimo
