/*
 * Starts the game from many kinds of saved state, disk trouble and device, and checks what the
 * launch makes of them. The tests of damaged saves share one order: store a profile, alter the
 * file, have LocalStorage read it again, then launch. Others stop short of a full launch with
 * StartGame, to look at the splash and the loading screen while they are still up. Tests that
 * change process limits or file permissions put them back themselves.
 */
#include <sys/resource.h>

#include <csignal>

#include "backend/tollimo_api.h"
#include "content/rules/game_settings.h"
#include "content/rules/tips.h"
#include "engine/render/label.h"
#include "engine/render/quality.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "engine/ui/slider.h"
#include "framework/storage/json_local_storage.h"
#include "framework/util/text.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/desktop_device.h"
#include "shell/launch/game_initializer.h"
#include "shell/launch/splash_script.h"
#include "shell/shell_test.h"
#include "shell/sound/sound_manager.h"
#include "ui/app_store/force_update_popup.h"

namespace tollimo {
namespace {

using engine::Scene;
using testing::HasSubstr;
using testing::Not;
using LaunchTest = ShellTest;

// Counts active objects only. A count, unlike a search by name, also shows a service that was
// started twice.
int CountObjects(const std::string& name) {
  int count = 0;
  Scene::ForEachActive([&](engine::Object& object) { count += object.name == name; });
  return count;
}

TEST_F(LaunchTest, AFirstRunHoldsAdsBackUntilThePermissionsAreAsked) {
  pilot::Launch();
  EXPECT_TRUE(GameInitializer::Instance->IsFirstTime);
  EXPECT_TRUE(PlayerProfile::ShouldShowTutorial());
  EXPECT_EQ(CountObjects("VideoManager"), 0);

  // These calls stand for the moment when the permissions have been asked. Until then no
  // VideoManager may exist.
  GameInitializer::Instance->InitializePlugins();
  GameInitializer::Instance->InitAdManagers();
  for (const char* name : {"GoogleAnalytics", "VideoManager", "IntersitialManager"})
    EXPECT_EQ(CountObjects(name), 1) << name;
}

TEST_F(LaunchTest, ALaterRunStartsItsServicesAndTellsThemWhoPlays) {
  pilot::SkipFirstRun();
  PlayerProfile::SetPlayerId("player-7");
  pilot::Launch();
  EXPECT_FALSE(GameInitializer::Instance->IsFirstTime);
  EXPECT_EQ(CountObjects("VideoManager"), 1);
  const std::string journal = engine::ReadFile(platform::analytics_journal::Path()).value_or("");
  EXPECT_THAT(journal, HasSubstr(R"("call":"ReportLaunch")"));
  EXPECT_THAT(journal, HasSubstr(R"("service":"WebAnalytics","call":"StartSession")"));
  EXPECT_THAT(journal, HasSubstr(R"("call":"SetUserIdentifier","name":"player-7")"));
}

TEST_F(LaunchTest, ATamperedSaveIsReplacedByANewProfile) {
  pilot::SkipFirstRun();
  const int startingCoins = PlayerProfile::Coins();
  PlayerProfile::SetCoins(4321);
  // The file holds ROT47 text. The shift is 47 places among 94 characters, so the same call both
  // decodes and encodes.
  std::string save = Util::ROT47Str(engine::ReadFile(JSONLocalStorage::FilePath()).value());
  ASSERT_THAT(save, HasSubstr("4321"));
  // Changes the balance in the file without going through the profile. The launch must notice and
  // fall back to the starting coins, so neither 4321 nor 9999 may appear.
  save.replace(save.find("4321"), 4, "9999");
  ASSERT_TRUE(engine::ReplaceFile(JSONLocalStorage::FilePath(), Util::ROT47Str(save)));
  // Reads the altered file in. Otherwise the launch would go on with the values already in memory.
  LocalStorage::Instance().Initialize();

  pilot::Launch();
  EXPECT_EQ(PlayerProfile::Coins(), startingCoins);
  EXPECT_TRUE(PlayerProfile::ShouldShowTutorial());
  // The new profile gets the tutorial again, yet the launch does not count as the first run of the
  // app.
  EXPECT_FALSE(GameInitializer::Instance->IsFirstTime);
}

// Whatever makes way for a new profile, the save that was there is kept beside it, byte for byte.
struct Damage {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores,
  // and no two entries may share one.
  const char* name;
  // Gets the decoded save. It may also leave the text alone and change what the save is checked
  // against, as ChangedSalt does.
  std::function<void(std::string& save)> apply;
};

class ReplacedSaveTest : public ShellTest, public testing::WithParamInterface<Damage> {};

TEST_P(ReplacedSaveTest, IsSetAsideBeforeTheNewProfileIsWritten) {
  pilot::SkipFirstRun();
  const int startingCoins = PlayerProfile::Coins();
  PlayerProfile::SetCoins(4321);
  std::string save = Util::ROT47Str(engine::ReadFile(JSONLocalStorage::FilePath()).value());
  GetParam().apply(save);
  // Encoded again after the damage, since the copy set aside is compared with the bytes on the
  // disk and not with the decoded text.
  const std::string damaged = Util::ROT47Str(save);
  ASSERT_TRUE(engine::ReplaceFile(JSONLocalStorage::FilePath(), damaged));
  LocalStorage::Instance().Initialize();
  PlayerProfile::Refresh();

  pilot::Launch();
  EXPECT_EQ(PlayerProfile::Coins(), startingCoins);
  EXPECT_TRUE(PlayerProfile::ShouldShowTutorial());
  EXPECT_EQ(engine::ReadFile(JSONLocalStorage::FilePath().string() + ".replaced"), damaged);
}

// The assertion leaves the helper when the text is missing; replace would throw if it were given
// npos as a position. It ends only this helper, not the test that called it.
void Replace(std::string& text, std::string_view from, std::string_view to) {
  ASSERT_NE(text.find(from), text.npos) << from;
  text.replace(text.find(from), from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    LaunchTest, ReplacedSaveTest,
    testing::Values(
        Damage{"Tampered", [](std::string& save) { Replace(save, "4321", "9999"); }},
        Damage{"ChangedSalt", [](std::string&) { engine::Deployment::Overlay(R"({"hash_salt": "another salt"})"); }},
        Damage{"NoFirstRunFlag", [](std::string& save) { Replace(save, R"("is_first_time":1,)", ""); }},
        Damage{"WordyFirstRunFlag",
               [](std::string& save) { Replace(save, R"("is_first_time":1)", R"("is_first_time":"yes")"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk takes the room that setting the save aside needs, but not what a new profile's smaller file needs.
TEST_F(LaunchTest, ASaveThatCannotBeSetAsideIsNotWrittenOver) {
  pilot::SkipFirstRun();
  PlayerProfile::SetCoins(4321);
  // Makes the save larger than the limit of 100,000 bytes set below, while a new profile stays
  // under it. Writing over the save would therefore succeed, and only the refusal to do so keeps
  // it.
  LocalStorage::Instance().SetString("diary", std::string(200'000, 'x'));
  const auto file = JSONLocalStorage::FilePath();
  std::string save = Util::ROT47Str(engine::ReadFile(file).value());
  save.replace(save.find("4321"), 4, "9999");
  const std::string damaged = Util::ROT47Str(save);
  ASSERT_TRUE(engine::ReplaceFile(file, damaged));
  LocalStorage::Instance().Initialize();

  rlimit unlimited{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  // Only the soft limit is lowered. The hard limit stays as it was, because a process without
  // privileges could not raise it again.
  const rlimit small{100'000, unlimited.rlim_max};
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with the error that the dialog quotes, File too large.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  pilot::Launch();
  // The limit holds for the whole process, so it is lifted before the checks, and the signal's old
  // handler comes back only after that.
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(engine::ReadFile(file), damaged);
  // A copy broken off half way must not stay behind either.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".replaced"));
  EXPECT_EQ(pilot::Text("DialogTitle"), "For parents");
  EXPECT_THAT(pilot::Text("DialogText"), HasSubstr("cannot save just now (File too large)"));
}

TEST_F(LaunchTest, AnUnreadableSaveIsLeftAsItWasAndTheParentsAreTold) {
  pilot::SkipFirstRun();
  PlayerProfile::SetCoins(4321);
  const auto file = JSONLocalStorage::FilePath();
  // Read while the file can still be opened, to compare with at the end.
  const std::string kept = *engine::ReadFile(file);
  ObeyPermissions();
  std::filesystem::permissions(file, std::filesystem::perms::none);
  LocalStorage::Instance().Initialize();

  pilot::Launch();
  EXPECT_EQ(pilot::Text("DialogTitle"), "For parents");
  EXPECT_THAT(pilot::Text("DialogText"), HasSubstr("cannot be opened just now (Permission denied)"));
  pilot::Tap("DialogButton0");
  pilot::Wait(4);
  // A later change must neither reach the file nor bring the dialog back. That is why 4321, and
  // not 5, is read again at the end.
  PlayerProfile::SetCoins(5);
  EXPECT_FALSE(pilot::Visible("SystemDialog"));

  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(engine::ReadFile(file), kept);
  LocalStorage::Instance().Initialize();
  EXPECT_EQ(PlayerProfile::Coins(), 4321);
}

TEST_F(LaunchTest, AFailedWriteIsToldToTheParentsOnceAndPlayGoesOn) {
  LaunchAtHome();
  ObeyPermissions();
  // Without the write permission on the folder no file can be created or renamed in it, though
  // those already there can still be read.
  std::filesystem::permissions(DataFolder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  PlayerProfile::SetCoins(5);
  pilot::Wait(0.5);
  EXPECT_EQ(pilot::Text("DialogTitle"), "For parents");
  EXPECT_THAT(pilot::Text("DialogText"), HasSubstr("cannot save just now (Permission denied)"));
  pilot::Tap("DialogButton0");
  // The second write fails like the first, but the parents have been told and the dialog stays
  // away.
  PlayerProfile::SetCoins(6);
  pilot::Wait(0.5);
  EXPECT_FALSE(pilot::Visible("SystemDialog"));
  std::filesystem::permissions(DataFolder(), std::filesystem::perms::owner_all);
  EXPECT_EQ(pilot::Room(), "LivingRoom");
}

TEST_F(LaunchTest, TheSplashRotatesItsTipsUntilTheLoadIsNineTenthsDone) {
  StartGame();
  RunFrames();
  const auto splash = Scene::Find("Splash")->Get<SplashScript>();
  // Puts a made-up load in place of the splash's own. Both pointers share it, so a change to its
  // progress here is seen by the splash in the next frame.
  const auto load = splash->m_AsyncOperation = std::make_shared<engine::SceneLoad>(engine::SceneLoad{0.89f});
  splash->SplashTips.resize(2);
  // Moves the readings 0.2 seconds past each change of tip, so that none falls on the change
  // itself. With two tips the third reading wraps round to the first.
  RunFor(0.2);
  for (const int tip : {0, 1, 0}) {
    RunFor(splash->m_MessageChangeInterval);
    EXPECT_EQ(splash->LoadingLabel->Text(), LoadingTips::AllTips()[tip]->Message());
  }
  EXPECT_EQ(splash->ProgressSlider->Value(), 0.89f);
  EXPECT_FALSE(load->allow_activation);

  // From 0.9 on the load counts as complete: the bar goes to 1 and the scene may open. At 0.89 the
  // bar shows just that and the scene is held back.
  load->progress = 0.9f;
  RunFrames();
  EXPECT_EQ(splash->ProgressSlider->Value(), 1);
  EXPECT_TRUE(load->allow_activation);
}

// A synced copy of a document may be megabytes long: the splash reads it a slice in each frame before the services
// that read it start, and a sync's new copy is read again so, into the instance that everyone holds.
TEST_F(LaunchTest, TheSyncedDocumentsAreReadOverSeveralFramesBeforeTheServicesThatReadThemStart) {
  pilot::SkipFirstRun();
  std::string settings = R"({"gamesettings": [{"bday_en": -3}])";
  // Adds 80,000 keys, from k0 to k79999, which bring the document to more than a megabyte. The
  // closing brace follows when it is written.
  for (int n = 0; n < 80'000; ++n) settings += Util::Format(R"(,"k{0}":{0})", n);
  const auto synced = DataFolder() / "jsons" / "gamesettings";
  ASSERT_TRUE(engine::ReplaceFile(synced, settings + "}"));
  StartGame();
  // Two frames must be too few for the document. A reading done in one go would already be over
  // here.
  RunFrames(2);
  EXPECT_FALSE(GameInitializer::AreSyncedDocumentsRead());
  EXPECT_EQ(CountObjects("VideoManager"), 0);
  ASSERT_TRUE(RunUntil([] { return pilot::Room() == "LivingRoom"; }));
  EXPECT_EQ(CountObjects("VideoManager"), 1);
  // Kept across the second sync, to show that code holding this reference sees the new values
  // without asking for the instance again.
  GameSettingsManager& held = GameSettingsManager::Instance();
  EXPECT_EQ(held.ConfigDetails()->BirthdayEnergy(), -3);

  ASSERT_TRUE(engine::ReplaceFile(synced, R"({"gamesettings": [{"bday_en": -4}]})"));
  RefreshSyncedDocuments();
  ASSERT_TRUE(RunUntil([] { return GameSettingsManager::ConfigDetails()->BirthdayEnergy() == -4; }));
  EXPECT_EQ(&GameSettingsManager::Instance(), &held);
  EXPECT_EQ(held.Items().front()->BirthdayEnergy(), -4);
}

TEST_F(LaunchTest, RoomButtonsWaitForTheLoadingScreen) {
  pilot::SkipFirstRun();
  StartGame();
  ASSERT_TRUE(RunUntil([] { return pilot::Room() == "LivingRoom"; }));
  EXPECT_FALSE(pilot::CanTap("KitchenButton"));
  // Calls the handler directly, past the screen that keeps taps away, because the handler has to
  // refuse by itself as well.
  House().RoomButtonTapped(*Scene::Find("KitchenButton"));
  EXPECT_EQ(pilot::Room(), "LivingRoom");
}

TEST_F(LaunchTest, TheStoredRoomOpensAndTheBedroomGetsNoGreeting) {
  pilot::SkipFirstRun();
  PlayerProfile::SetCurrentRoom("Bedroom");
  pilot::Launch();
  pilot::Wait(0.5);
  EXPECT_EQ(pilot::Room(), "Bedroom");
  // Point is the clip that a launch into the living room leaves as the current one, as the test of
  // the small device below shows.
  EXPECT_NE(SoundManager::instance->CurrentClipName, SoundClips::Point);
}

TEST_F(LaunchTest, NewsOfANewVersionOpensTheUpdatePopupEvenWithoutAText) {
  LaunchAtHome();
  TollimoApi::RaiseNewVersionAvailable("", "");
  const auto popup = PopupManager::Instance->ForceUpdatePanel;
  EXPECT_TRUE(popup->ActiveInHierarchy());
  EXPECT_THAT(popup->DescriptionLabel->Text(), HasSubstr("A new version of the game is available"));
}

TEST_F(LaunchTest, ADeviceWithLittleMemoryKeepsLessInIt) {
  struct SmallDevice : platform::DesktopDevice {
    const platform::DeviceFacts& Facts() override { return facts; }
    platform::DeviceFacts facts{.memory_mb = 1023};
  };
  // Installed before the launch, which chooses the quality level and the sounds to keep by the
  // device's memory.
  platform::Device::Install(std::make_unique<SmallDevice>());
  LaunchAtHome();
  EXPECT_EQ(engine::Quality::Level(), engine::Quality::kLevels - 3);
  EXPECT_EQ(SoundManager::instance->CurrentClipName, SoundClips::Point);
  EXPECT_TRUE(SoundManager::instance->GetAudioClipName(SoundClips::Point));
  // No downloaded set may be in the list, while the greeting can still be found by its name.
  EXPECT_THAT(SoundManager::instance->AudioClipList,
              Not(Contains(testing::Property(&SoundManager::AudioClipSet::IsDownloaded, true))));
}

}  // namespace
}  // namespace tollimo
