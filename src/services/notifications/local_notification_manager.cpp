/*
 * Plans the reminders that call a player back and follows a tapped one into the game. Scheduling
 * turns a moment into a delay and passes it to GCM together with the tap data. On the way back,
 * HandleNotificationMessage splits that data and Route walks through room, screen and item.
 */
#include "services/notifications/local_notification_manager.h"

#include <fmt/chrono.h>

#include "content/rules/ftue_steps.h"
#include "content/rules/local_notification_config.h"
#include "engine/time/random.h"
#include "framework/game_config.h"
#include "framework/util/text.h"
#include "framework/util/util.h"
#include "platform/push.h"
#include "profile/player_profile.h"
#include "services/notifications/gcm.h"
#include "shell/game_scene_manager.h"

namespace tollimo::LocalNotificationManager {

const std::vector<std::string> ENGLISH_MESSAGES = {
    "I'm waiting for you. Let's play",
    "I miss you",
    "Where are you?",
    "Have you forgotten me?",
};

const std::vector<std::string> HINGLISH_MESSAGE = {
    "Tollimo tumhara intzaar kar rahe hain.",
    "Kya tum Tollimo ko haraan sakte ho?",
    "Ambrovale mein sab tumhe miss karte hei. Chalo race karey",
    "Gorbun sabko pareshaan kar rahaa hain. Aao race karey",
    "Aaj kal Pipli bahut jeet rahaa hain. Chalo usei milke haraaye",
    "Aaj Tollimo ne khaas inaam ghoshit kiya hain. Jaanna Chahoge?",
    "Dekho aaj humare sath daudne kon aaya hain",
    "Ambrovale mein aaj party he. Chalo chalte hain",
    "Aaj sab race ke mood mein hain. Chalo Bhaagte hain",
    "Mission pure karo aur paao inaam",
    "Kya aapne apne missions poore kiye?",
    "Naye missions, zaada inaam",
};

namespace {

std::string DrawComeBackText() {
  // The built-in text is drawn first but used only if the configuration has no Basic item. Any
  // language other than English gets the second list.
  const std::string builtIn = RandomMessage(PlayerProfile::IsLanguageEnglish() ? ENGLISH_MESSAGES : HINGLISH_MESSAGE);
  const auto basic = LocalNotifcationConfig::GetConfigItemByType(LocalNotifcationCongifItemTypes::Basic);
  return basic ? basic->RandomTextOption() : builtIn;
}

}  // namespace

void SetupBasicNotifications() {
  platform::PushPlugin::Current().Initialize();
  // Cancelling has to come before scheduling, because it clears everything pending and would take
  // the new reminders with it.
  CancelAllNotification();
  const std::string firstWeek = DrawComeBackText();
  // The first four share one text, while the two later ones each draw their own. The longest
  // delay, 28 * 86400 = 2419200 seconds, fits easily in an int.
  for (const int days : {1, 3, 5, 7}) ScheduleNotification(firstWeek, days * DAY);
  for (const int days : {14, 28}) ScheduleNotification(DrawComeBackText(), days * DAY);
}

void ScheduleNotification(const std::string& body, int delayInSeconds, const std::string& userInfo) {
  ScheduleNotification(body, DateTime::Now().AddSeconds(delayInSeconds), userInfo);
}

void ScheduleNotification(const std::string& body, DateTime alertTime, const std::string& userInfo) {
  // Truncation drops the part of a second that has passed since the caller read the clock: a
  // reminder set for 86400 seconds may have 86399.99 left and is sent as 86399. A moment in the
  // past gives a zero or negative delay.
  const int delay = Util::RoundToInt(std::trunc(alertTime.SecondsSince(DateTime::Now())));
  GCM::ScheduleLocalNotification(delay, GameConfig::AppName, body, userInfo);
  // The ticks already hold local clock time, so gmtime prints them as they stand; localtime would
  // add the zone offset a second time.
  const std::tm reading = fmt::gmtime(static_cast<std::time_t>(alertTime.Ticks() / DateTime::TICKS_PER_SECOND));
  Util::Log(fmt::format("[LocalNotificationManager] (ScheduleNotification) {:%Y-%b-%d %H:%M:%S} - {}", reading, body));
}

void CancelAllNotification() { GCM::ClearAllNotifications(); }

std::optional<std::string> GetNotificationData() {
  const auto data = GCM::GetNotificationData();
  // The log shows none and empty text alike, but the returned value keeps them apart.
  Util::Log("[LocalNotificationManager] (GetNotificationData) " + data.value_or(""));
  return data;
}

void HandleNotificationMessage(const std::string& message) {
  auto parts = Util::Split(message, '|');
  // Exactly three parts are needed for the indexing below. "Kitchen|Shop" gains an empty item, and
  // a fourth part would be dropped.
  parts.resize(3);
  Route(parts[0], parts[1], parts[2]);
}

void Route(const std::string& room, const std::string& screen, const std::string& item) {
  const auto house = GameSceneManager::Instance;
  // Without a scene manager there is nowhere to go, and the tap is dropped rather than kept for
  // later.
  if (!house) return;
  if (!room.empty()) house->GoToRoom(room == CURRENT_ROOM ? FTUERoomValues::LivingRoom : room);
  if (!screen.empty()) house->GoToScreen(screen);
  if (!item.empty()) house->GoToItem(item, room);
}

std::string RandomMessage(const std::vector<std::string>& messageList) {
  // The empty check keeps the index from reaching into an empty list. The draw relies on Range
  // leaving out its upper bound: for four messages it has to give 0 to 3.
  return messageList.empty() ? "" : messageList[engine::Random::Range(0, static_cast<int>(messageList.size()))];
}

}  // namespace tollimo::LocalNotificationManager
