#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The bridge to the device's local notifications. No failure gets out of it: scheduling then reports false, and
/// reading gives none.
namespace tollimo::GCM {

using Text = const std::string&;

bool ScheduleLocalNotification(int delayInSeconds, Text title, Text text, Text data = "");
bool ScheduleLocalNotification(std::int64_t delayInSeconds, Text title, Text text, Text tickerText, Text groupHeader,
                               Text groupDescription, Text expandedHeader, Text expandedSummary, Text data,
                               Text largeIcon, Text smallIcon);
void ClearAllNotifications();
/// The tap data of the notification that opened or resumed the game, once.
std::optional<std::string> GetNotificationData();
/// Where the device asks its owner before it shows notifications, as a browser does, asks now.
void RequestPermission();

}  // namespace tollimo::GCM
