/*
 * Pauses and resumes the game and reads from the simulated services which reminders it leaves
 * behind, how it asks for permission and where a push message leads. Most tests set the needs, the
 * energy or a stored time and then call AfterPause, which turns the pending reminders into delays
 * that can be compared. The later tests open push messages directly and use a fake backend for the
 * ids and the synced documents.
 */
#include "backend/tollimo_api.h"
#include "character/main_controller.h"
#include "character/needs/clean_handler.h"
#include "character/needs/feed_handler.h"
#include "character/needs/sleep_handler.h"
#include "content/rules/actions.h"
#include "content/rules/local_notification_config.h"
#include "engine/audio/microphone.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "engine/ui/slider.h"
#include "framework/device/permissions.h"
#include "framework/storage/local_storage.h"
#include "platform/desktop/simulated_notifications.h"
#include "platform/desktop/simulated_push.h"
#include "shell/shell_test.h"
#include "support/fake_backend.h"

namespace tollimo {
namespace {

using engine::Clock;
using engine::FrameLoop;
using platform::SimulatedNotifications;
using platform::SimulatedPush;
using Delays = std::map<std::string, long>;

class Reminders : public ShellTest {
 protected:
  static void SetNeeds(float feed, float clean, float sleep) {
    FeedHandler::Instance->m_slider->Get<engine::Slider>()->SetValue(feed);
    CleanHandler::Instance->m_slider->Get<engine::Slider>()->SetValue(clean);
    SleepHandler::Instance->m_slider->Get<engine::Slider>()->SetValue(sleep);
  }

  // Stored times are UTC seconds, so Ago(400) is a period that began 400 seconds ago.
  static int Ago(int seconds) { return static_cast<int>(Clock::UtcSeconds()) - seconds; }

  /// The game's own reminders that a pause leaves, by their tap data.
  static Delays AfterPause() {
    // The reminders must be read between the pause and the resume, since the resume clears them
    // all, as the check below confirms. Entries without tap data are left out, and two with the
    // same data would show as one.
    FrameLoop::Pause();
    Delays delays;
    for (const auto& entry : SimulatedNotifications::Pending()) {
      if (!entry.data.empty()) delays[entry.data] = entry.due - Clock::UtcSeconds();
    }
    FrameLoop::Resume();
    EXPECT_THAT(SimulatedNotifications::Pending(), testing::IsEmpty());
    return delays;
  }
};

TEST_F(Reminders, OnlyTheFirstLowNeedIsRemindedOf) {
  LaunchAtHome();
  // Keeps the box from adding its own reminder to the results.
  PlayerProfile::SetMysteryBoxTime(0);
  // The needs are looked at in the order feed, clean, sleep, and the first low one wins. In the
  // first row all three are low, yet only the kitchen is named; at 0.4 the feed need no longer
  // counts as low and the washroom follows.
  const std::pair<std::array<float, 3>, Delays> cases[] = {
      {{0.2f, 0.1f, 0.1f}, {{"Kitchen||", 7200}}},
      {{0.4f, 0.1f, 0.1f}, {{"Washroom||", 10800}}},
      {{0.9f, 0.9f, 0.1f}, {{"Bedroom||", 18000}}},
      {{0.9f, 0.9f, 0.9f}, {}},
  };
  for (const auto& [needs, expected] : cases) {
    SetNeeds(needs[0], needs[1], needs[2]);
    EXPECT_EQ(AfterPause(), expected);
  }

  MainController::instance->IsSleeping = true;
  SetNeeds(0.1f, 1, 0.5f);
  const int wholeSleep = static_cast<int>(ActionsManager::GetActionByName("sleep")->MeterIncreaseTime());
  // While he sleeps the bedroom comes first, although a feed need of 0.1 would otherwise name the
  // kitchen. With the meter at 0.5 half of the sleep is left, hence the division by 2 before the
  // factor of 10.
  EXPECT_EQ(AfterPause(), (Delays{{"Bedroom||", wholeSleep / 2 * 10}}));
}

TEST_F(Reminders, EnergyAndTheBoxAreDueAtTheEndsOfTheirPeriodsAlsoWithoutSettings) {
  // An entry with nothing but its id gives no times, so the periods checked below are the built-in
  // ones.
  ASSERT_TRUE(engine::ReplaceFile(DataFolder() / "jsons/localnotifications", R"({"localnotifications": [{"Id": 1}]})"));
  LaunchAtHome();
  SetNeeds(0, 0, 0);
  SetEnergy(1);
  PlayerProfile::SetEnergyFillTime(Ago(3000));
  PlayerProfile::SetMysteryBoxTime(Ago(400));
  // The energy needs 3600 seconds, of which 3000 are over, and the box 14400, of which 400 are
  // over. The needs at 0 add no reminder here.
  EXPECT_EQ(AfterPause(), (Delays{{"Current||", 600}, {"LivingRoom|myb|", 14000}}));
  EXPECT_EQ(PlayerProfile::Energy(), 1);

  // Completes the 3600 seconds. The resume then fills the energy and starts its time afresh, while
  // the box, at 20000 seconds, is past its period and leaves no reminder.
  Clock::Skip(600);
  PlayerProfile::SetMysteryBoxTime(Ago(20000));
  EXPECT_EQ(AfterPause(), Delays());
  EXPECT_EQ(PlayerProfile::Energy(), PlayerProfile::MaxEnergy());
  EXPECT_EQ(PlayerProfile::EnergyFillTime(), Ago(0));
}

TEST_F(Reminders, OnlyTheEverydayRoomsAreReopened) {
  LaunchAtHome();
  for (const auto& [room, stored] :
       {std::pair{"Bedroom", "Bedroom"}, {"Nursery", "LivingRoom"}, {"Kitchen", "Kitchen"}}) {
    House().GoToRoom(room);
    AfterPause();
    EXPECT_EQ(PlayerProfile::CurrentRoom(), stored);
  }
}

TEST_F(Reminders, NoneComeBeforeTheParentHasAgreed) {
  pilot::Launch();
  SetEnergy(1);
  PlayerProfile::SetEnergyFillTime(Ago(9000));
  // Counts every entry, also those without tap data, which AfterPause would leave out.
  const auto pendingAtPause = [] {
    FrameLoop::Pause();
    const std::size_t count = SimulatedNotifications::Pending().size();
    FrameLoop::Resume();
    return count;
  };
  EXPECT_EQ(pendingAtPause(), 0u);
  // 9000 seconds are more than a whole refill, but the energy must not fill this early in the
  // first run.
  EXPECT_EQ(PlayerProfile::Energy(), 1);

  pilot::Tap("SkipButton");
  pilot::Wait(1);
  EXPECT_FALSE(pilot::Visible("NoButton"));
  EXPECT_EQ(pendingAtPause(), 0u);
  EXPECT_TRUE(PlayerProfile::ShowNotificationPopup());
  EXPECT_FALSE(SimulatedPush::Instance().started_with);

  pilot::Tap("NotificationPopup/OkButton");
  EXPECT_TRUE(pilot::WaitUntil(engine::Microphone::IsRecording, 0.5));
  EXPECT_GE(pendingAtPause(), 6u);
  EXPECT_TRUE(SimulatedPush::Instance().started_with);
}

TEST_F(Reminders, ADeniedPermissionIsExplainedAgainWithoutLeavingTheRoom) {
  PlayerProfile::Initialize();
  PlayerProfile::SetShouldShowTutorial(false);
  PlayerProfile::SetCurrentRoom("Kitchen");
  pilot::Launch();
  // Called for its pause and resume alone: the popup has to come up on the return to the game,
  // over the stored room.
  AfterPause();
  EXPECT_FALSE(PlayerProfile::ShowNotificationPopup());
  pilot::Tap("NotificationPopup/OkButton");
  EXPECT_EQ(pilot::Room(), "Kitchen");
  EXPECT_FALSE(Etcetera::IsAnyPermissionDenied(Etcetera::Permissions::POPUP_PERMISSIONS));
}

TEST_F(Reminders, AnOldSystemEndsTheFirstRunWithoutThePopup) {
  // Android asks for permissions at run time only from API level 23 on, so at 22 there is nothing
  // to ask and the push service starts at once.
  engine::Deployment::Overlay(R"({"api_level": 22})");
  pilot::Launch();
  pilot::Tap("SkipButton");
  pilot::Wait(1);
  EXPECT_TRUE(pilot::CanTap("TravelButton"));
  EXPECT_TRUE(SimulatedPush::Instance().started_with);
}

TEST_F(Reminders, APushMessageLeadsWhereItsDataSays) {
  LaunchAtHome();
  Watch("//onesignal/notif_tap");
  // Data that cannot be read, or a room that is not text, leaves the player in the kitchen.
  // Readable data without a room leads to the living room, and an unknown screen or item does not
  // keep the named room from opening.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Kitchen"},
      {"[garbage", "Kitchen"},
      {R"({"room": 7})", "Kitchen"},
      {"{}", "LivingRoom"},
      {R"({"room": "Current"})", "LivingRoom"},
      {R"({"room": "Washroom", "screen": "nothing", "item": "IGF-999"})", "Washroom"},
  };
  for (const auto& [data, room] : cases) {
    House().GoToRoom("Kitchen");
    SimulatedPush::Instance().Open({.body = "Hello", .additional_data = data});
    pilot::Wait(0.1);
    EXPECT_EQ(pilot::Room(), room) << data;
  }
  // Each tap is published once, also when its data is of no use.
  EXPECT_EQ(published["//onesignal/notif_tap"], std::ssize(cases));
}

TEST_F(Reminders, TheBackendLearnsThePushIdsAndAResumeFetchesItsDocuments) {
  // Stands before the launch, so that the game's first requests already reach it.
  FakeBackend backend;
  LaunchAtHome();
  ASSERT_TRUE(AwaitReally([] { return PlayerProfile::IsRegistered(); }));
  SimulatedPush::Instance().Grant("push-user", "push-token");
  EXPECT_TRUE(AwaitReally([&] {
    const auto payloads = backend.Payloads("/Player/Update");
    return std::any_of(payloads.begin(), payloads.end(), testing::Matches(testing::HasSubstr("push-token")));
  }));
  EXPECT_EQ(LocalStorage::Instance().GetString("onesignal_pid"), "push-user");

  // The 7200 seconds differ from the built-in 3600, so they can only come from this document.
  backend.SetDocument("localnotifications", R"([{"Id": 1, "tp": "energy", "tm": 7200, "tx": ["Full"]}])");
  // A resume during the launch's own sync starts none.
  EXPECT_TRUE(AwaitReally([] {
    AfterPause();
    return LocalNotifcationConfig::EnergyRefillSeconds() == 7200;
  }));
}

}  // namespace
}  // namespace tollimo
