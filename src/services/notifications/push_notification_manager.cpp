/*
 * Links the platform's push plugin to the game: it registers the device, passes incoming messages
 * on as JSON objects, and holds the payload that launched the game. The static methods share one
 * instance, which Self() makes on first use; making it attaches the plugin's handlers, starts the
 * plugin and reads the launch payload. Registration is answered through events, so its callbacks
 * are stored until the plugin reports back. Tokens live in local storage, not in the instance.
 */
#include "services/notifications/push_notification_manager.h"

#include "framework/device/etcetera.h"
#include "framework/game_config.h"
#include "framework/storage/local_storage.h"
#include "framework/storage/local_storage_keys.h"
#include "framework/util/text.h"
#include "framework/util/util.h"
#include "platform/push.h"

namespace tollimo {

using platform::PushPlugin;

// The handlers go on before Initialize, so that whatever the plugin reports from then on finds a
// listener.
PushNotificationManager::PushNotificationManager() {
  PushPlugin& plugin = PushPlugin::Current();
  plugin.OnRegistered.Add(&HandleRegistrationSucceededEvent);
  plugin.OnError.Add(&HandleRegistrationFailedEvent);
  plugin.OnMessage.Add(&HandleGoogleCloudMessagingNotificationReceivedEvent);
  plugin.OnUnregistered.Add(&HandleGoogleCloudMessagingUnRegistrationSucceededEvent);
  plugin.Initialize();
  CheckIfLaunchedViaNotification();
}

PushNotificationManager& PushNotificationManager::Self() {
  static PushNotificationManager manager;
  return manager;
}

void PushNotificationManager::CheckIfLaunchedViaNotification() {
  const JsonObject payload = Json::TryParse(Etcetera::GetLaunchNotificationData().value_or("")).AsObject();
  // Launch data that is missing or is not a JSON object leaves the stored payload as it was.
  if (payload) _LaunchNotification = payload;
}

// Subscribing here also creates the manager, and with it the link to the plugin that feeds this
// event.
engine::Event<const JsonObject&>& PushNotificationManager::OnNotificationReceived() {
  return Self()._OnNotificationReceived;
}

std::optional<std::string> PushNotificationManager::GCMToken() {
  // The same key that Register() writes, so there is no value until a registration has succeeded
  // or a token was saved earlier.
  return LocalStorage::Instance().GetString(LocalStorageKeys::PUSH_NOTIFICATION_TOKEN);
}

std::optional<std::string> PushNotificationManager::APNSToken() {
  return LocalStorage::Instance().GetString("apns_token");
}
std::optional<std::string> PushNotificationManager::ADPToken() {
  return LocalStorage::Instance().GetString("adp_token");
}
std::string PushNotificationManager::GCMSenderId() { return GameConfig::GCMSenderId(); }

JsonObject PushNotificationManager::LaunchNotification() { return Self()._LaunchNotification; }
void PushNotificationManager::SetLaunchNotification(JsonObject payload) {
  Self()._LaunchNotification = std::move(payload);
}

std::optional<std::string> PushNotificationManager::LaunchText(const char* key) {
  const Json entry = LaunchNotification()[key];
  // A null entry becomes no value, which lets callers tell it from an entry whose text is empty.
  return entry.IsNull() ? std::nullopt : std::optional(entry.ToString());
}

void PushNotificationManager::ClearRoomOptions() {
  for (const char* key : {LAUNCH_ROOM_NAME_KEY, LAUNCH_USER_NAME_KEY}) {
    if (LaunchText(key)) LaunchNotification().Remove(key);
  }
}

// The callbacks are stored before the plugin is asked, because the answer comes back through the
// event handlers below. Reaching them through Self() also makes sure that those handlers are
// attached and the plugin is initialized first. There is one slot for each outcome, so a second
// call replaces the callbacks of a registration still waiting. If the plugin throws, the exception
// stops here and this method calls neither callback.
void PushNotificationManager::Register(Callback onSuccess, Callback onFailure) {
  Self()._RegistrationSuccessHandler = std::move(onSuccess);
  Self()._RegistrationFailureHandler = std::move(onFailure);
  try {
    PushPlugin::Current().Register(GCMSenderId());
  } catch (const std::exception&) {
    // The game plays as well without push messages.
  }
}

// The token addresses this device, so it stays out of the log, here and below.
void PushNotificationManager::Register() {
  Util::Log("[PushNotificationManager] - Calling Register");
  const auto keep = [](Text token) {
    Util::Log("[PushNotificationManager] - Register Success - ");
    LocalStorage::Instance().SetString(LocalStorageKeys::PUSH_NOTIFICATION_TOKEN, token);
  };
  // A failure only logs, so a token saved by an earlier registration stays in place.
  Register(keep, [](Text) { Util::Log("[PushNotificationManager] - Register Error"); });
}

void PushNotificationManager::UnRegister() {
  // The answer needs its handler.
  Self();
  PushPlugin::Current().Unregister();
}

void PushNotificationManager::HandleRegistrationSucceededEvent(Text token) {
  Util::Log("[PushNotification] Registration Succeeded - ");
  // Cleared on success and on failure alike, since either answer ends the wait for the
  // registration.
  Etcetera::m_IsShowingNativePopup = false;
  // The handler is copied before it is called, so it may itself call Register and replace the
  // stored one while it runs. It is not cleared afterwards: another success event calls it again.
  if (const Callback handler = Self()._RegistrationSuccessHandler) handler(token);
}

void PushNotificationManager::HandleRegistrationFailedEvent(Text error) {
  Util::Log("[PushNotification] Registration Failed - " + error);
  Etcetera::m_IsShowingNativePopup = false;
  if (const Callback handler = Self()._RegistrationFailureHandler) handler(error);
}

void PushNotificationManager::HandleGoogleCloudMessagingNotificationReceivedEvent(Text message) {
  // The plugin delivers text, while subscribers expect an object. A message that does not parse as
  // a JSON object is dropped without a log entry.
  if (const JsonObject payload = Json::TryParse(message).AsObject()) OnNotificationReceived()(payload);
}

void PushNotificationManager::HandleGoogleCloudMessagingUnRegistrationSucceededEvent(Text) {
  Util::Log("[PushNotification] GCM UnRegistration Succeeded for id - ");
}

void PushNotificationManager::HandleGoogleCloudMessagingUnRegistrationFailedEvent(Text error) {
  Util::Log("[PushNotification] GCM UnRegistration Failed - " + error);
}

void PushNotificationManager::HandleEtceteraManagerremoteNotificationReceivedEvent(const JsonObject& message) {
  Util::Log("[PushNotification] Apple Push Notification Received - " + Json(message).ToString());
  // This message arrives already parsed, so it goes to the same subscribers without the parsing
  // step above.
  OnNotificationReceived()(message);
}

void PushNotificationManager::HandleReceivedAtLaunchEvent(const JsonObject& message) {
  Util::Log(Util::Format("[PushNotificationManager] Entries at launch: {0}", message.Count()));
  for (const auto& [key, value] : message) Util::Log("[PushNotificationManager] Key: " + key);
  // Without this entry the launch payload already held is kept.
  if (!message.Has("aps")) return;

  const Json aps = message["aps"];
  Util::Log(Util::Format("[PushNotificationManager] aps: {0}, is a dictionary: {1}", aps, aps.Is<JsonObject>()));
  // This test serves the log only; the payload is stored below whether or not a scene is present.
  if (const JsonObject entries = aps.AsObject()) {
    Util::Log(Util::Format("[PushNotificationManager] aps holds a scene: {0}", entries.Has(LAUNCH_SCENE_NAME_KEY)));
  }
  // Only the contents of "aps" become the launch payload, so LaunchText looks its keys up inside
  // that entry and not beside it. The result is stored without a test, unlike in
  // CheckIfLaunchedViaNotification, and replaces what was held.
  SetLaunchNotification(Json::TryParse(aps.ToString()).AsObject());
  Util::Log("[PushNotificationManager] LaunchNotification: " + Json(LaunchNotification()).Serialize());
}

}  // namespace tollimo
