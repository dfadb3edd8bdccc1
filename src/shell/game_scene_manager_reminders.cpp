/*
 * Schedules local reminders when the app is left and acts on one that is tapped.
 * SetUpGameRelatedNotifications chooses between a sleep reminder and one for the first low need,
 * then adds those for energy and the mystery box. Each reminder carries its target as room, screen
 * and item joined by bars, and OpenReminder hands that text back for routing. Texts come from the
 * settings where there is an entry, with fixed ones for the timed reminders as a fallback.
 */
#include "character/main_controller.h"
#include "character/needs/clean_handler.h"
#include "character/needs/feed_handler.h"
#include "character/needs/sleep_handler.h"
#include "content/rules/actions.h"
#include "content/rules/ftue_steps.h"
#include "content/rules/local_notification_config.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "framework/text/game_messages.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"
#include "services/notifications/local_notification_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

using LocalNotificationManager::ScheduleNotification;
namespace Kind = LocalNotifcationCongifItemTypes;

// Reminders scheduled here name a room and at times a screen, so the item part stays empty.
std::string TapData(const char* room, const char* screen = "") {
  return GameSceneManager::GetNotificationMessage(room, screen, "");
}

/// Whether it was low enough. A need that the settings do not know is passed over.
bool RemindIfLow(const char* kind, const NeedMeter& meter, const char* room) {
  const auto settings = LocalNotifcationConfig::GetConfigItemByType(kind);
  // A value equal to the threshold is not low: with a threshold of 0.5, a meter at 0.5 is passed
  // over and one at 0.4 is reminded of.
  if (!settings || meter.Value() >= settings->Percentage()) return false;
  ScheduleNotification(settings->RandomTextOption(), settings->TimeInSeconds(), TapData(room));
  return true;
}

// Schedules one reminder at most. Food comes before washing and washing before sleep, and each
// return keeps the later needs from adding theirs. With the bedroom light off, sleep is not
// considered.
void RemindOfFirstNeed() {
  if (RemindIfLow(Kind::Eat, *FeedHandler::Instance, FTUERoomValues::Kitchen)) return;
  if (RemindIfLow(Kind::Clean, *CleanHandler::Instance, FTUERoomValues::Washroom)) return;
  if (!PlayerProfile::IsBedroomLightOff()) RemindIfLow(Kind::Sleep, *SleepHandler::Instance, FTUERoomValues::Bedroom);
}

/// Nothing for a period that is over already.
void RemindAtEndOf(std::int64_t start, int period, const char* kind, const std::string& fixedText,
                   const std::string& data) {
  // With a start at 1000, a period of 600 and the time now 1200, the reminder is due in 400
  // seconds. A start of 0 puts the end far in the past, so nothing is scheduled.
  const std::int64_t delay = start + period - Util::CurrentUTCTimestamp();
  if (delay <= 0) return;
  const auto settings = LocalNotifcationConfig::GetConfigItemByType(kind);
  ScheduleNotification(settings ? settings->RandomTextOption() : fixedText, static_cast<int>(delay), data);
}

}  // namespace

std::string GameSceneManager::GetNotificationMessage(const std::string& room, const std::string& screen,
                                                     const std::string& itemId) {
  // The bars are written even around empty parts: room "Kitchen" alone gives "Kitchen||". A part
  // that itself contained a bar would blur the division.
  return Util::Format("{0}|{1}|{2}", room, screen, itemId);
}

void GameSceneManager::SetUpGameRelatedNotifications() {
  if (PlayerProfile::ShouldShowTutorial()) return;
  // Only a sleeper whose meter is not yet full gets the sleep reminder; one who is asleep but
  // fully rested is treated as awake.
  if (MainController::instance->IsSleeping && SleepHandler::Instance->Value() < 1) {
    SetSleepCompleteNotification();
  } else {
    RemindOfFirstNeed();
  }
  SetEnergyRefilledNotification();
  SetFreeMysteryBoxNotification();
}

void GameSceneManager::SetSleepCompleteNotification() {
  const auto sleep = ActionsManager::GetActionByName(ActionsManager::ActionName::SLEEP);
  if (!sleep) return;
  // The whole time is cut to full units before the missing share is taken, and the product is cut
  // again. For 90.7 and a meter at 0.25, 90 times 0.75 is 67.5, so 67 remains and 670 is scheduled
  // below.
  const int secondsLeft =
      static_cast<int>(std::trunc(sleep->MeterIncreaseTime()) * (1 - SleepHandler::Instance->Value()));
  ScheduleNotification(GameMessages::SleepCompleteMessage(), secondsLeft * 10, TapData(FTUERoomValues::Bedroom));
}

void GameSceneManager::SetEnergyRefilledNotification() {
  // A full meter has nothing to wait for, even if a refill period is still running.
  if (PlayerProfile::Energy() >= PlayerProfile::MaxEnergy()) return;
  RemindAtEndOf(PlayerProfile::EnergyFillTime(), LocalNotifcationConfig::EnergyRefillSeconds(), Kind::Energy,
                GameMessages::EnergyRefilledMessage(), TapData(LocalNotificationManager::CURRENT_ROOM));
}

void GameSceneManager::SetFreeMysteryBoxNotification() {
  RemindAtEndOf(PlayerProfile::MysteryBoxTime(), LocalNotifcationConfig::MysteryBoxSeconds(), Kind::Mysterybox,
                GameMessages::FreeMysteryboxMessage(), TapData(FTUERoomValues::LivingRoom, ScreenValue::MysteryBox));
}

void GameSceneManager::HandleLocalNotificationReceived(const JsonObject& data) {
  // Data without this key is ignored, and no tap is published for it.
  if (data.Has("UserData")) OpenReminder(data["UserData"].ToString());
}

void GameSceneManager::OpenReminder(const std::string& tapData) {
  LocalNotificationManager::HandleNotificationMessage(tapData);
  MessageBroker::Publish(Messages::LocalNotificationTap);
}

void GameSceneManager::GoToScreen(const std::string& screenName) {
  if (DoneOnceOpen([this, screenName] { GoToScreen(screenName); })) return;
  if (screenName == ScreenValue::SpecialOffers) {
    SpecialOffersButtonTapped();
  } else if (screenName == ScreenValue::MysteryBox) {
    // The time is cleared before RewardButtonTapped, which checks at once whether the box must
    // still be waited for.
    PlayerProfile::SetMysteryBoxTime(0);
    RewardButtonTapped();
  }
}

}  // namespace tollimo
