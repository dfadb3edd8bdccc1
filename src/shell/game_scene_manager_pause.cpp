/*
 * Handles the app going to the background, returning and quitting. Pausing stores the room to
 * reopen, schedules reminders and ends the analytics session; resuming cancels those reminders,
 * refills energy that has come due, syncs data and follows a tapped reminder. Both directions
 * share the player profile, whose tutorial flag holds back reminders, offers and refills.
 */
#include "backend/tollimo_api.h"
#include "content/rules/faq.h"
#include "content/rules/local_notification_config.h"
#include "framework/util/util.h"
#include "platform/web_analytics.h"
#include "profile/player_profile.h"
#include "services/ads/ad_manager.h"
#include "services/facebook/facebook_sdk.h"
#include "services/notifications/local_notification_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/launch/game_initializer.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/video_popup/low_energy_popup_script.h"

namespace tollimo {

using platform::WebAnalytics;

void GameSceneManager::OnPause() {
  Util::Log("[GameSceneManager] OnApplicationPause - True");
  FacebookSDK::Instance().DeactivateApp();
  // Must come before the screen is logged, since LogScreen reads the room stored here. A pause in
  // the nursery is therefore logged as the default room.
  RememberRoomToReopen();
  if (auto* analytics = WebAnalytics::Running()) analytics->LogScreen(PlayerProfile::CurrentRoom());
  if (!PlayerProfile::ShowNotificationPopup()) {
    if (!PlayerProfile::ShouldShowTutorial()) LocalNotificationManager::SetupBasicNotifications();
    SetUpGameRelatedNotifications();
  }
  if (auto* analytics = WebAnalytics::Running()) analytics->StopSession();
}

void GameSceneManager::OnResume() {
  FacebookSDK::Instance().ActivateApp();
  // Returning to the app ends a share, and this allows ShareButtonTapped to start another.
  isSharing = false;
  LocalNotificationManager::CancelAllNotification();
  CheckEnergyRefill();
  if (!PlayerProfile::ShouldShowTutorial() && CurrentRoom == RoomNames::Default) CheckForSpecialOffers();
  TollimoApi::SyncData([](bool success) {
    if (!success) return;
    // Runs only after a successful sync; a failed one leaves the documents as they were.
    RefreshSyncedDocuments();
    FAQItemManager::Instance().Refresh();
  });
  if (auto* analytics = WebAnalytics::Running()) analytics->StartSession();
  AdManager::Video().Refresh();
  const auto tapped = LocalNotificationManager::GetNotificationData();
  // The tutorial cannot find its way back from a room that it did not lead to.
  if (tapped && !PlayerProfile::ShouldShowTutorial()) LocalNotificationManager::HandleNotificationMessage(*tapped);
  PlayerProfile::Save();
}

void GameSceneManager::OnQuit() { RememberRoomToReopen(); }

void GameSceneManager::RememberRoomToReopen() {
  using enum RoomNames;
  // Only these three rooms are reopened; from another room, such as the nursery, the default room
  // is stored.
  const bool reopens = CurrentRoom == Kitchen || CurrentRoom == Washroom || CurrentRoom == Bedroom;
  PlayerProfile::SetCurrentRoom(GetRoomForRoomName(reopens ? CurrentRoom : Default));
}

// Fills the meter once a whole period has passed. With a period of 3600 and a start at 1000, a
// call at 4600 refills, as 3600 is not less than 3600. Energy of 70 out of 100 then grows by 30.
void GameSceneManager::CheckEnergyRefill() {
  if (PlayerProfile::ShouldShowTutorial()) return;
  const std::int64_t now = Util::CurrentUTCTimestamp();
  // A start of 0 means that no period is running, so one begins now and the full wait lies ahead.
  if (PlayerProfile::EnergyFillTime() == 0) PlayerProfile::SetEnergyFillTime(static_cast<int>(now));
  if (now - PlayerProfile::EnergyFillTime() < LocalNotifcationConfig::EnergyRefillSeconds()) return;

  if (const int missing = PlayerProfile::MaxEnergy() - PlayerProfile::Energy(); missing > 0) {
    PlayerProfile::UpdateEnergy(missing);
    if (const auto popup = PopupManager::Instance->LowEnergyPopup) popup->Close();
  }
  // The next period starts even if the meter was already full and nothing was added.
  PlayerProfile::SetEnergyFillTime(static_cast<int>(now));
}

}  // namespace tollimo
