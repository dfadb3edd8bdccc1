#pragma once

#include "framework/models/json.h"

/// An older front to local notifications, which routes as LocalNotificationManager does. The game does not use it.
namespace tollimo::LocalNotificationHandler {

void Init();
/// The action is ignored.
void ScheduleNotification(int delay, const std::string& message, const std::string& action,
                          const std::string& userInfo);
void CancelAllNotifications();

void HandleNotificationReceived(const std::string& msg);
void HandleNotificationMessage(const std::string& message);
/// Routes the "UserData" of its "userInfo".
void HandleLocalNotificationReceived(const JsonObject& data);

}  // namespace tollimo::LocalNotificationHandler
