/*
 * Forwards scheduling and cancelling to GCM, and received messages to LocalNotificationManager.
 * The handlers for received notifications end in HandleNotificationMessage, so routing is decided
 * in one place.
 */
#include "services/notifications/local_notification_handler.h"

#include "engine/resources/log.h"
#include "framework/game_config.h"
#include "platform/push.h"
#include "services/notifications/gcm.h"
#include "services/notifications/local_notification_manager.h"

namespace tollimo::LocalNotificationHandler {

void Init() { platform::PushPlugin::Current().Initialize(); }

void ScheduleNotification(int delay, const std::string& message, const std::string&, const std::string& userInfo) {
  // The delay is in seconds, and the app name serves as the title. The userInfo text travels as
  // tap data, which is what the routing later splits at its bars.
  GCM::ScheduleLocalNotification(delay, GameConfig::AppName, message, userInfo);
}

void CancelAllNotifications() { GCM::ClearAllNotifications(); }

void HandleNotificationReceived(const std::string& msg) {
  engine::Log::Debug("HandleNotificationReceived " + msg);
  HandleNotificationMessage(msg);
}

void HandleNotificationMessage(const std::string& message) {
  LocalNotificationManager::HandleNotificationMessage(message);
}

void HandleLocalNotificationReceived(const JsonObject& data) {
  HandleNotificationMessage(data["userInfo"]["UserData"].ToString());
}

}  // namespace tollimo::LocalNotificationHandler
