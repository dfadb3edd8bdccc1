/*
 * Asks for notification permission, starts the push service and routes opened push messages. After
 * the parent's answer, AskNotificationPermissions starts the service only on a yes. SetUpOneSignal
 * registers the device and requests its ids, which are stored and followed by a player update. An
 * opened message arrives through the callback given at the start and is taken apart into a room, a
 * screen and an item for routing.
 */
#include "backend/tollimo_api.h"
#include "content/rules/ftue_steps.h"
#include "framework/device/etcetera.h"
#include "framework/game_config.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "framework/storage/local_storage.h"
#include "framework/storage/local_storage_keys.h"
#include "platform/push.h"
#include "profile/player_profile.h"
#include "services/notifications/gcm.h"
#include "services/notifications/local_notification_manager.h"
#include "services/notifications/notification_popup_script.h"
#include "shell/game_scene_manager.h"
#include "shell/launch/game_initializer.h"

namespace tollimo {
namespace {

using platform::PushService;

// Holds the name of the deployment value; the id itself is obtained by the call in SetUpOneSignal.
constexpr DeploymentValue kPushAppId{"push_app_id"};
/// Up to this level of the system, permissions are granted at installation.
constexpr int kLastApiLevelWithoutPrompts = 22;

}  // namespace

void GameSceneManager::ShowNotificationPopup(bool isNew) {
  // On level 22 and below the popup is skipped and the flow goes on as if the answer had been yes.
  if (Etcetera::GetAndroidDeviceSDKCode() <= kLastApiLevelWithoutPrompts)
    return NotificationPopupScript::GoOn(isNew, true);
  NotificationPopup->Get<NotificationPopupScript>()->Show(isNew);
}

// Runs for both answers. A no leaves out push setup and the device's permission, but plugins, the
// microphone request and the end of the tutorial follow all the same.
void GameSceneManager::AskNotificationPermissions(bool value) {
  TransitionEffect->Show();
  GameInitializer::Instance->InitializePlugins();
  if (value) SetUpOneSignal();
  // The parent's yes to the game's question is the device's too, where it must itself be asked before the game's
  // reminders may show, as a browser must before a hidden page shows one.
  if (value) GCM::RequestPermission();
  Etcetera::RequestPermission({Etcetera::Permissions::RECORD_AUDIO});
  PlayerProfile::SetShouldShowTutorial(false);
  PlayerProfile::Save();
  ShowHomeScreenButtons();
}

void GameSceneManager::SetUpOneSignal() {
  // The exchange sets the flag and tells its former value in one step, so only the first call gets
  // further and the service is started once.
  if (std::exchange(isOneSignalInitialized, true)) return;
  PushService& push = PushService::Current();
  // The service is told not to prompt, because AskNotificationPermissions makes that request
  // itself once this returns.
  push.Start({.application_id = kPushAppId(), .show_while_in_front = false, .prompt_for_permission = false},
             [self = Instance](const platform::PushMessage& result) {
               if (self) self->HandleNotificationOpened(result);
             });
  push.RegisterForPushNotifications();
  // A player without an id yet is registered untagged, since an empty tag would identify nobody.
  if (const std::string id = PlayerProfile::PlayerId(); !id.empty()) push.SendTag("pid", id);
  UpdateOneSignalToken();
}

void GameSceneManager::UpdateOneSignalToken() {
  // Ids can be requested only from a started service, so calls before SetUpOneSignal are ignored.
  if (!isOneSignalInitialized) return;
  PushService::Current().RequestIds([self = Instance](const std::string& userId, const std::string& pushToken) {
    if (self) self->OneSignalIdsAvailable(userId, pushToken);
  });
}

void GameSceneManager::OneSignalIdsAvailable(const std::string& userId, const std::string& pushToken) {
  // Both values are stored before the player update is sent, so that the update cannot run ahead
  // of them.
  LocalStorage::Instance().SetString(LocalStorageKeys::PUSH_NOTIFICATION_TOKEN, pushToken);
  LocalStorage::Instance().SetString(LocalStorageKeys::ONE_SIGNAL_PID, userId);
  TollimoApi::PlayerUpdate();
}

void GameSceneManager::HandleNotificationOpened(const platform::PushMessage& result) {
  HandleNotification(result.body, Json::TryParse(result.additional_data).AsObject(), result.was_in_front);
}

void GameSceneManager::HandleNotification(const std::string&, const JsonObject& additionalData, bool) {
  // The tap is reported even if the message carries no data and leads nowhere.
  MessageBroker::Publish(Messages::OneSignalNotificationTap);
  if (!additionalData) return;
  const auto part = [&](const char* key, const char* whenAbsent) -> std::optional<std::string> {
    // An absent key takes its default, but a key whose value yields no string leaves the result
    // empty. So data with only "room" set to "Kitchen" routes to the kitchen with empty screen and
    // item, while a number as the room stops the routing.
    return additionalData.Has(key) ? additionalData[key].AsString() : whenAbsent;
  };
  const auto room = part("room", FTUERoomValues::LivingRoom), screen = part("screen", ""), item = part("item", "");
  if (room && screen && item) LocalNotificationManager::Route(*room, *screen, *item);
}

}  // namespace tollimo
