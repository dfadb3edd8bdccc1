/*
 * Checks reminders scheduled on the device and messages pushed to it, using simulated services
 * whose pending list the tests can read. Scheduled reminders are kept in notifications.json in the
 * data folder, which some tests damage or watch directly. In the other direction, the data of a
 * tapped notification or of a pushed payload names the room or scene to open. Push answers come in
 * later frames, so those tests run frames before they look.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "content/rules/local_notification_config.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "framework/device/etcetera.h"
#include "platform/desktop/simulated_notifications.h"
#include "platform/desktop/simulated_push.h"
#include "platform/device.h"
#include "services/notifications/gcm.h"
#include "services/notifications/local_notification_handler.h"
#include "services/notifications/local_notification_manager.h"
#include "services/notifications/push_notification_manager.h"
#include "shell/shell_test.h"

namespace tollimo {
namespace {

using namespace LocalNotificationManager;
using platform::SimulatedNotifications;
using platform::SimulatedPush;
using testing::HasSubstr;
using Push = PushNotificationManager;
using Notifications = ShellTest;

TEST_F(Notifications, SixRemindersToComeBackReplaceAllOthers) {
  // The calendar starts at a known moment, so due times can be counted in days from it; the local
  // time is 19800 seconds, or five and a half hours, ahead of UTC.
  engine::Clock::UseVirtualCalendar(kStartUtc, 19800);
  // Schedules afresh and compares the whole list, so a call that added to the earlier six
  // reminders would fail here.
  const auto expectTextsFrom = [](const std::vector<std::string>& texts) {
    SetupBasicNotifications();
    const auto pending = SimulatedNotifications::Pending();
    std::vector<long> days;
    for (const auto& entry : pending) {
      // The division drops the rest: a reminder due 25 hours after the start counts as day 1.
      days.push_back((entry.due - kStartUtc) / DAY);
      EXPECT_THAT(texts, testing::Contains(entry.text));
      // Reminders up to day 7 share one text; those of days 14 and 28 may have another.
      EXPECT_TRUE(days.back() > 7 || entry.text == pending.front().text);
    }
    EXPECT_THAT(days, testing::ElementsAre(1, 3, 5, 7, 14, 28));
  };
  const auto useItems = [this](const std::string& items) {
    // A failed ASSERT leaves only this lambda, not the test, so the checks after it would still
    // run.
    ASSERT_TRUE(
        engine::ReplaceFile(DataFolder() / "jsons/localnotifications", R"({"localnotifications": [)" + items + "]}"));
    LocalNotifcationConfig::Instance().Refresh();
  };
  // The shipped texts stand for both languages; without them, each language has its own list.
  const auto shipped = LocalNotifcationConfig::GetConfigItemByType("basic");
  ASSERT_TRUE(shipped);
  expectTextsFrom(shipped->TextOptions());
  useItems(R"({"Id": 1, "tp": "energy", "tx": ["Full"]})");
  PlayerProfile::SetIsLanguageEnglish(true);
  expectTextsFrom(ENGLISH_MESSAGES);
  PlayerProfile::SetIsLanguageEnglish(false);
  expectTextsFrom(HINGLISH_MESSAGE);
  // A basic item takes precedence over the language's own list again.
  useItems(R"({"Id": 1, "tp": "basic", "tx": ["A", "B"]})");
  expectTextsFrom({"A", "B"});
}

TEST_F(Notifications, TheListIsReplacedWholeAndNeverMissing) {
  ASSERT_TRUE(GCM::ScheduleLocalNotification(60, "Title", "Text"));
  // Non-blocking, so the read below returns at once even if no event is waiting.
  const int watch = inotify_init1(IN_NONBLOCK);
  // These are the events that would show the list vanishing or being made anew. A rename over it
  // arrives as IN_MOVED_TO, which is not asked for.
  inotify_add_watch(watch, DataFolder().c_str(), IN_DELETE | IN_MOVED_FROM | IN_CREATE);
  GCM::ClearAllNotifications();
  ASSERT_TRUE(GCM::ScheduleLocalNotification(60, "Later", "Text"));
  // Each write makes a file of its own and renames it over the list; the list itself is never taken away.
  alignas(inotify_event) char events[4096];
  // One read can return several events, each followed by a name of varying length, so the step is
  // the fixed part plus len. A failed read gives -1 and skips the loop.
  for (ssize_t at = 0, size = read(watch, events, sizeof events); at < size;) {
    const auto* event = reinterpret_cast<inotify_event*>(events + at);
    if (event->len) {
      EXPECT_NE(std::string(event->name), "notifications.json") << std::hex << event->mask;
    }
    at += static_cast<ssize_t>(sizeof *event + event->len);
  }
  close(watch);
  ASSERT_EQ(SimulatedNotifications::Pending().size(), 1u);
  EXPECT_EQ(SimulatedNotifications::Pending()[0].title, "Later");
}

TEST_F(Notifications, NoFailureOfTheDeviceGetsOut) {
  const auto file = DataFolder() / "notifications.json";
  // Broken JSON, JSON that is no list, and a list of unusable entries all count as an empty list,
  // so only the new reminder is pending.
  for (const char* damage : {"[{\"due\": ", "7", R"([null, {"due": "soon"}])"}) {
    ASSERT_TRUE(engine::ReplaceFile(file, damage));
    EXPECT_TRUE(GCM::ScheduleLocalNotification(0, "Title", "Not UTF-8: \xff"));
    EXPECT_EQ(SimulatedNotifications::Pending().size(), 1u) << damage;
  }

  std::filesystem::remove(file);
  // A folder that is not empty now has the list's name, so no file can be renamed over it:
  // scheduling returns false and clearing stays quiet.
  std::filesystem::create_directories(file / "in the way");
  EXPECT_FALSE(GCM::ScheduleLocalNotification(5, "Title", "Text"));
  EXPECT_NO_THROW(GCM::ClearAllNotifications());

  Configure({.notification = "Kitchen||"});
  platform::LocalNotifications::Install(nullptr);
  EXPECT_FALSE(GetNotificationData());
}

TEST_F(Notifications, TapDataLeadsToItsRoom) {
  LaunchAtHome();
  const std::pair<const char*, const char*> cases[] = {
      {"Current||", "LivingRoom"}, {"Kitchen", "Kitchen"},
      {"kitchen||", "LivingRoom"}, {"", "Washroom"},
      {"|other|", "Washroom"},     {"Bedroom|||more", "Bedroom"},
      {"Travel||?", "LivingRoom"}, {"Kitchen||none", "Kitchen"},
  };
  for (const auto& [data, room] : cases) {
    // No room name in the table is Washroom, so still being there means that the data led nowhere.
    // Otherwise the text before the first bar decides: "Bedroom|||more" gives Bedroom, while the
    // lower-case "kitchen" ends in the living room.
    House().GoToRoom("Washroom");
    HandleNotificationMessage(data);
    pilot::Wait(0.1);
    EXPECT_EQ(pilot::Room(), room) << data;
  }

  LocalNotificationHandler::HandleLocalNotificationReceived({{"userInfo", JsonObject{{"UserData", "Bedroom||"}}}});
  // Plain text in place of an object is ignored, so the room stays Bedroom.
  LocalNotificationHandler::HandleLocalNotificationReceived({{"userInfo", "Kitchen||"}});
  EXPECT_EQ(pilot::Room(), "Bedroom");
}

TEST_F(Notifications, ThePushTokenIsKeptButNeverLogged) {
  std::string failure;
  Etcetera::m_IsShowingNativePopup = true;
  // The failure is reported in a later frame, and by then the popup flag set above has been taken
  // back.
  Push::Register({}, [&](const std::string& error) { failure = error; });
  EXPECT_EQ(failure, "");
  RunFrames();
  EXPECT_EQ(failure, "no push service");
  EXPECT_FALSE(Etcetera::m_IsShowingNativePopup);

  SimulatedPush::Instance().Grant("user", "secret-token");
  Push::Register();
  Push::UnRegister();
  RunFrames();
  EXPECT_EQ(Push::GCMToken(), "secret-token");
  EXPECT_THAT(LogText(), testing::Not(HasSubstr("secret-token")));
}

TEST_F(Notifications, PushPayloadsArriveAtLaunchAndWhileRunning) {
  Configure({.notification = R"({"scene": "Main", "room": "Kitchen", "un": null})"});
  // The launch text is a push payload, so the local notifications find nothing in it.
  EXPECT_FALSE(GetNotificationData());
  EXPECT_EQ(Push::LaunchRoomName(), "Kitchen");
  EXPECT_FALSE(Push::LaunchUserName());
  Push::ClearRoomOptions();
  // A payload with none of the expected keys leaves the earlier one in place, from which
  // ClearRoomOptions took only the room.
  Push::HandleReceivedAtLaunchEvent({{"other", 1}});
  EXPECT_EQ(Json(Push::LaunchNotification()).Serialize(), R"({"scene":"Main","un":null})");
  // The fields may also lie one level down, under "aps".
  Push::HandleReceivedAtLaunchEvent({{"aps", JsonObject{{"scene", "Store"}}}});
  EXPECT_EQ(Push::LaunchSceneName(), "Store");

  std::vector<int> received;
  Push::OnNotificationReceived().Add(this,
                                     [&](const JsonObject& message) { received.push_back(message["n"].AsInt()); });
  // Empty text and a JSON list are no objects and never reach the listener.
  for (const char* message : {R"({"n": 4})", "", "[1]"}) SimulatedPush::Instance().OnMessage(message);
  EXPECT_THAT(received, testing::ElementsAre(4));
}

}  // namespace
}  // namespace tollimo
