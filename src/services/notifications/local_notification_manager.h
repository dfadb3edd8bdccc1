#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/util/date_time.h"

/// Schedules and withdraws the game's reminders, and leads the child to the place that a tapped one speaks of. Tap data
/// is "room|screen|item", in which any part may be empty or left off.
namespace tollimo::LocalNotificationManager {

inline constexpr int SECOND = 1, MINUTE = 60 * SECOND, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
/// As the room of tap data, it stands for the living room.
inline constexpr char CURRENT_ROOM[] = "Current";

extern const std::vector<std::string> ENGLISH_MESSAGES, HINGLISH_MESSAGE;

/// Replaces everything that is pending by the six reminders to come back, from one day to four weeks away.
void SetupBasicNotifications();
void ScheduleNotification(const std::string& body, int delayInSeconds, const std::string& userInfo = "");
/// For a local date and time.
void ScheduleNotification(const std::string& body, DateTime alertTime, const std::string& userInfo = "");
void CancelAllNotification();
/// The device cannot withdraw a single one, so this cancels all.
inline void CancelNotification(const std::string&) { CancelAllNotification(); }

/// The tap data of the notification that opened or resumed the game, once.
std::optional<std::string> GetNotificationData();
void HandleNotificationMessage(const std::string& message);
/// Opens the room, then the screen, then the item, leaving out those that are empty.
void Route(const std::string& room, const std::string& screen, const std::string& item);

/// Empty for an empty list.
std::string RandomMessage(const std::vector<std::string>& messageList);

}  // namespace tollimo::LocalNotificationManager
