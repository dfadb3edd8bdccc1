/*
 * Connects the player to the services around the game: analytics, crash reports, deep links, the
 * game hub and the picture cache. The scene's start calls or subscribes most of it.
 * ShowLoginForGameHub may begin a login, and HandleGCOnLogin takes the hub's answer into the
 * profile.
 */
#include "analytics/analytics_manager.h"
#include "backend/tollimo_api.h"
#include "framework/game_config.h"
#include "framework/storage/local_storage.h"
#include "framework/storage/local_storage_keys.h"
#include "framework/text/game_messages.h"
#include "framework/util/util.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "profile/player/player.h"
#include "profile/player_profile.h"
#include "services/gamehub/game_hub_manager.h"
#include "services/pictures/facebook_picture_downloader.h"
#include "services/sharing/branch_manager.h"
#include "shell/game_scene_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

void GameSceneManager::RegisterPlayerHandler() {
  if (!AnalyticsManager::IsInitialized()) AnalyticsManager::Init();
  const std::string playerId = PlayerProfile::PlayerId();
  // A player without an id yet is not made known to any of the three services.
  if (playerId.empty()) return;
  AnalyticsManager::SetUserId(playerId);
  platform::CrashReports::Current().SetUserIdentifier(playerId);
  BranchManager::SetIdentityInBranch();
}

void GameSceneManager::HandleOnNewVersionAvailable(const std::string& msg, const std::string& imgURL) {
  PopupManager::Instance->ShowForceUpdate("", msg.empty() ? GameMessages::NEW_VERSION_MESSAGE() : msg, imgURL);
}

void GameSceneManager::OnUpdateAppTap(const std::string& /*buttonName*/) {
  platform::Device::Current().OpenUrl(Util::Format("market://details?id={0}", GameConfig::AppId()));
}

void GameSceneManager::ShowLoginForGameHub() {
  if (!platform::Device::Current().IsOnline()) return;
  // Sent whenever the device is online, also when the hub is already logged in and no login
  // follows.
  TollimoApi::PlayerUpdate();
  if (!GameHubManager::GooglePlay().IsLoggedIn()) GameHubManager::StartLogin();
}

void GameSceneManager::HandleGCOnLogin(bool success, const std::string& /*message*/) {
  // Only ever sets the flag: a failed login leaves an earlier connection recorded. The hub's state
  // below is looked at in either case.
  if (success) PlayerProfile::SetIsGameHubConnected(true);
  const IGameHub& hub = GameHubManager::GooglePlay();
  if (hub.State() == GameHubState::Unlinked) Util::Log("[Settings] - GCLoginCallback - Unlinked");
  if (hub.State() == GameHubState::Mismatch) Util::Log("[MainMenu] ProcessGameCenter MISMATCH");
  if (hub.State() == GameHubState::Found && hub.AssociatedPlayer()) {
    // A hub player without a name is passed on with an empty one.
    PlayerProfile::SetUserDetails(hub.AssociatedPlayer()->Name().value_or(""));
  }
}

void GameSceneManager::CheckAndClearFBCache() {
  constexpr std::int64_t kDay = 86400;
  const std::int64_t cleared = LocalStorage::Instance().GetInt(LocalStorageKeys::FB_CACHE_CLEARED_TIMESTAMP);
  // Clears only after more than a whole day: with 1000 stored, 87400 is still too early and 87401
  // clears.
  if (Util::CurrentUTCTimestamp() - cleared <= kDay) return;
  FacebookPictureDownloader::ClearFBCache(FacebookPictureDownloader::CACHE_FOLDER_NAME);
}

}  // namespace tollimo
