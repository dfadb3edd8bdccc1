/*
 * Checks how the four need meters fall with time, how they catch up after a pause or a closed
 * game, and what food, soap and sleep give back. Meters run from 0 to 1, while messages carry
 * percent. UseActions() syncs periods and rewards, and the expected numbers follow from them. A
 * test stores values and clocks before Launch(), then moves time with Pass() and reads the
 * handlers.
 */
#include "character/character_test.h"
#include "character/needs/clean_handler.h"
#include "character/needs/feed_handler.h"
#include "character/needs/play_handler.h"
#include "character/needs/sleep_handler.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "profile/settings.h"

namespace tollimo {
namespace {

class NeedMeters : public CharacterTest {
 protected:
  static void UseActions(const std::string& playDecay = R"("meter_decrease_t": 100, "meter_decrease_amt": 2.9)") {
    const std::string decay = R"("meter_decrease_t": 600, "meter_decrease_amt": 10)";
    Sync("actions", R"({"name": "feed", "items": [{"ge": "IGF-001", "xp_add": 10, "en_add": 12}], )" + decay + "}," +
                        R"({"name": "clean", "items": [{"ge": "IGF-008", "xp_add": 18}], )" + decay + "}," +
                        R"({"name": "sleep", "items": [{"ge": "IGS-001", "xp_add": 30}], "meter_increase_t": 3600, )" +
                        decay + "}," + R"({"name": "play", "items": [], )" + playDecay + "}");
  }
  // Runs after the base constructor but before Launch(). A test may call UseActions() again in
  // between to replace the document.
  NeedMeters() { UseActions(); }

  // The handlers work in frames, so skipped time has no effect until some have run.
  static void Pass(int seconds) {
    engine::Clock::Skip(seconds);
    RunFrames();
  }
  static int Now() { return static_cast<int>(Util::CurrentUTCTimestamp()); }
  static PlayHandler& Play() { return *engine::Scene::Interface().GetInChildren<PlayHandler>(); }
};

TEST_F(NeedMeters, CatchUpWithTheTimeThatTheGameWasClosed) {
  StoreMeters(0.8f, 0.5f, 0.5f);
  LocalStorage::Instance().SetFloat("play", 0.5f);
  Settings::SetiFeedOverTime(Now() - 1900);
  Settings::SetiSleepOverTime(Now() + 5000);  // The device's clock has been set back.
  Settings::SetiPlayOverTime(Now() - 350);
  Launch();

  // 1900 seconds hold three whole periods of 600, and each takes a tenth of what is left: 0.8,
  // 0.72, 0.648, 0.5832.
  EXPECT_NEAR(FeedHandler::Instance->FeedPercentage, 0.5832f, 1e-5);
  EXPECT_NEAR(FeedHandler::Instance->FeedOverTime, Now(), 10) << "the rest of the period is dropped";
  EXPECT_EQ(CleanHandler::Instance->CleanPercentage, 0.5f) << "a clock that never ran starts now";
  EXPECT_EQ(SleepHandler::Instance->SleepPercentage, 0.5f);
  // Play loses fixed points instead. 350 seconds hold three periods of 100, and the 2.9 counts as
  // 2, so 0.5 loses 3 times 0.02.
  EXPECT_NEAR(Play().Value(), 0.44f, 1e-5);
}

TEST_F(NeedMeters, StoreValueAndClockTogetherAndDecayOnceOverAPause) {
  Launch();
  // 0.9 less 40 percent is 0.5.
  Fill(GameMessageType::FEED, -40, "IGF-001");
  engine::FrameLoop::Pause();
  EXPECT_NEAR(LocalStorage::Instance().GetFloat("feed"), 0.5f, 1e-5);
  EXPECT_EQ(Settings::iFeedOverTime(), FeedHandler::Instance->FeedOverTime);

  engine::Clock::Skip(600);
  engine::FrameLoop::Resume();
  // The pause is worth one step, from 0.5 to 0.45. Were it counted again in these frames, the
  // value would be 0.405.
  RunFrames(3);
  engine::FrameLoop::Quit();
  EXPECT_NEAR(LocalStorage::Instance().GetFloat("feed"), 0.45f, 1e-5);
  EXPECT_NEAR(Settings::iPlayOverTime(), Now(), 1);
}

TEST_F(NeedMeters, PlayPeriodBelowOneSecondStopsItsDecay) {
  // Half a second is not taken as two steps a second but as no decay at all.
  UseActions(R"("meter_decrease_t": 0.5, "meter_decrease_amt": 2)");
  LocalStorage::Instance().SetFloat("play", 0.5f);
  Launch();
  EXPECT_EQ(Play().Value(), 0.5f);
}

TEST_F(NeedMeters, AMealAlwaysGivesEnergyButExperienceOnlyBelowFull) {
  Launch();
  PlayerProfile::SetEnergy(50);
  Fill(GameMessageType::FEED, 20, "IGF-001");
  EXPECT_EQ(FeedHandler::Instance->FeedPercentage, 1);
  const int clock = FeedHandler::Instance->FeedOverTime;

  // At a full meter the energy still comes, but no experience, and the clock of the decay is left
  // alone. Unknown food gives nothing, so 50 and twice 12 make 74.
  Fill(GameMessageType::FEED, 20, "IGF-001");
  Fill(GameMessageType::FEED, 20, "no such food");
  EXPECT_EQ(PlayerProfile::Energy(), 74);
  EXPECT_EQ(PlayerProfile::PlayerXP(), 10);
  EXPECT_EQ(FeedHandler::Instance->FeedOverTime, clock);
}

TEST_F(NeedMeters, HeLooksDirtyFromTheStepAtZeroUntilSoap) {
  Launch();
  // An empty meter alone does not make him dirty. That takes a decay step at zero, and the one in
  // the wardrobe does not show.
  Fill(GameMessageType::CLEAN, -100);
  EXPECT_EQ(Wearing("skin"), "clean");
  GoTo(RoomNames::Wardrobe);
  Pass(600);
  EXPECT_EQ(Wearing("skin"), "clean");

  GoTo(RoomNames::Default);
  Pass(600);
  EXPECT_EQ(Wearing("skin"), "dirty");
  Fill(GameMessageType::CLEAN, 25, "IGF-007");
  EXPECT_EQ(Wearing("skin"), "dirty") << "toothpaste does not wash";
  Fill(GameMessageType::CLEAN, 25, "IGF-008");
  EXPECT_EQ(Wearing("skin"), "clean");
}

TEST_F(NeedMeters, RestRisesInTheDarkAndEarnsOncePerSleep) {
  StoreMeters(1, 1, 0.5f);
  Launch();
  SleepHandler& sleep = *SleepHandler::Instance;
  sleep.LightToggle(true);
  Pass(28);
  EXPECT_EQ(sleep.Value(), 0.5f);
  // 28 and 872 make 900 seconds, a quarter of the 3600 that a full rise takes. The first 28 alone
  // are too few to show.
  Pass(872);
  EXPECT_NEAR(sleep.Value(), 0.75f, 1e-3);
  Pass(1000);
  // The meter is full by now, and staying asleep earns nothing more.
  Pass(1000);
  EXPECT_EQ(PlayerProfile::PlayerXP(), 30);
  EXPECT_THAT(published[Messages::SleepDone], testing::IsEmpty());

  // A new sleep on a full meter earns again, and only this one is announced as done.
  sleep.LightToggle(true);
  Pass(30);
  EXPECT_EQ(PlayerProfile::PlayerXP(), 60);
  EXPECT_EQ(published[Messages::SleepDone].size(), 1u);
}

TEST_F(NeedMeters, InstantSleepRefillsEnergyAndIsAnnouncedOnce) {
  Launch();
  PlayerProfile::SetEnergy(5);
  SleepHandler::Instance->SleepStartTime = Now() - 100;
  // The old start plus the 3500 seconds left of 3600. With 10000 as now, 9900 becomes 13400.
  const int risesFrom = Now() - 200 + 3600;
  const GameMessage potion{.Type = GameMessageType::SLEEP, .IntValue = 100, .GameElementId = "IGS-001"};
  // Sends the same potion from within the announcement, which must not lead to a second one.
  MessageBroker::Subscribe(Messages::InstantSleepDone, this, [&] { MessageBus::Instance().SendMessage(potion); });
  MessageBus::Instance().SendMessage(potion);
  pilot::Wait(4);

  EXPECT_EQ(SleepHandler::Instance->SleepPercentage, 1);
  EXPECT_EQ(SleepHandler::Instance->SleepStartTime, risesFrom);
  EXPECT_EQ(PlayerProfile::Energy(), PlayerProfile::MaxEnergy());
  EXPECT_EQ(published[Messages::InstantSleepDone].size(), 1u);
}

}  // namespace
}  // namespace tollimo
