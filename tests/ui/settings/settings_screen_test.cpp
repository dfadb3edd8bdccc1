/*
 * Plays through the settings screen and its neighbours as a player would: renaming, the sound
 * switch, the question list and the update popup. Names travel from an input field through local
 * checks to a fake backend, and alerts tell how each attempt ended. Tests shape the backend's
 * answers, take the game offline or change the content, then compare the screen, the saved profile
 * and what the backend holds.
 */
#include "backend/tollimo_api.h"
#include "character/main_controller.h"
#include "content/rules/faq.h"
#include "engine/audio/audio_source.h"
#include "engine/render/label.h"
#include "engine/resources/deployment.h"
#include "framework/storage/local_storage.h"
#include "shell/hud/settings_scene_manager.h"
#include "shell/shell_test.h"
#include "shell/sound/sound_manager.h"
#include "support/fake_backend.h"
#include "ui/settings/faq_script.h"

namespace tollimo {
namespace {

using pilot::Tap;
using pilot::Text;
using pilot::Visible;

constexpr char kConnectionAlert[] = "Change Name: There was an error while updating. Please check internet connection";

class SettingsScreenTest : public ShellTest {
 protected:
  static void OpenSettings() {
    SettingsSceneManager::Instance->GameSettingsPanel->Show();
    pilot::Wait(0.5);
  }

  // Twenty backspaces clear a name that is already in the field, up to that length, and the line
  // break submits the new one.
  static void Enter(const std::string& field, const std::string& name) {
    Tap(field);
    pilot::TypeText(std::string(20, '\b') + name + "\n");
  }

  /// Waits for an alert, reads it and taps one of its buttons.
  static std::string Alert(int button = 0) {
    // The text returned on a timeout matches no expected alert, so the comparison in the test
    // fails and says why.
    if (!AwaitReally([] { return Visible("DialogText"); }, 10)) return "no alert";
    pilot::Wait(0.5);
    const std::string alert = Text("DialogTitle") + ": " + Text("DialogText");
    Tap("DialogButton" + std::to_string(button));
    pilot::Wait(0.3);
    return alert;
  }
};

TEST_F(SettingsScreenTest, TheNameChangesOnlyWhenTheBackendAgrees) {
  FakeBackend backend;
  backend.BanName("Rude");
  // Asha is taken, and the 4 is the number that the backend will propose to append: Asha#4.
  backend.TakeName("Asha", 4);
  LaunchAtHome();
  ASSERT_TRUE(AwaitReally(TollimoApi::IsRegistered));
  OpenSettings();
  Tap("NameChangeButton");

  // These refusals leave the field open, which is why the loop can type the next name without
  // tapping the change button again. Two letters are refused here, while the three of Mia go
  // through further down.
  const std::pair<std::string, std::string> refusals[] = {
      {"", "Name Change: Please enter a name!"},
      {"Jo", "Name Change: Name must be more than 3 characters!"},
      {PlayerProfile::PlayerName(), "Name Change: Cannot use previously used name!"},
      {"Rude", "Banned Name: Name not allowed"}};
  for (const auto& [name, alert] : refusals) {
    Enter("PlayerInput", name);
    EXPECT_EQ(Alert(), alert);
  }

  // The answer arrives but can't be read as a reply, and the player is told the same as when the
  // connection fails.
  backend.Server().Answer("/Player/CheckName", "<html>Bad gateway</html>");
  Enter("PlayerInput", "Mia");
  EXPECT_EQ(Alert(), kConnectionAlert);
  backend.Recover();

  Enter("PlayerInput", "Asha");
  // Button 1 declines the proposed name, so the backend must still hold the old one.
  EXPECT_EQ(Alert(1), "Name Change: Asha is already taken. You will be called Asha#4. Do you wish to continue?");
  EXPECT_NE(backend.PlayerName(), "Asha");
  // Asha is still entered, so tapping the button brings the same question back without any typing.
  // Alert() taps button 0 this time, which accepts Asha#4.
  Tap("NameChangeButton");
  Alert();
  ASSERT_TRUE(AwaitReally([] { return Visible("PlayerNameLabel"); }));
  EXPECT_EQ(Text("PlayerNameLabel"), "Asha#4");

  Tap("NameChangeButton");
  Enter("PlayerInput", "Mia");
  ASSERT_TRUE(AwaitReally([] { return Visible("PlayerNameLabel"); }));
  EXPECT_EQ(backend.PlayerName(), "Mia");
  // The loading overlay must have gone once the name is accepted, or it would go on covering the
  // screen.
  EXPECT_FALSE(PopupManager::Instance->IsShowingLoading());
}

TEST_F(SettingsScreenTest, WithoutABackendTheNameStays) {
  LaunchAtHome();
  OpenSettings();
  Tap("NameChangeButton");
  Enter("PlayerInput", "Asha");
  EXPECT_THAT(Alert(), testing::StartsWith("Not registered"));
  // The button's caption is back to its resting state, so the failed attempt has ended the
  // editing.
  EXPECT_EQ(Text("NameChangeButton"), "Change");

  // Offline, the alert comes on the tap itself and the input field never opens.
  engine::Deployment::Overlay(R"({"online": false})");
  Tap("NameChangeButton");
  EXPECT_EQ(Alert(), "No Internet: You are not connected to the internet!");
  EXPECT_FALSE(Visible("PlayerInput"));
}

TEST_F(SettingsScreenTest, ANameFromTheTutorialWaitsInTheSaveUntilTheBackendTakesIt) {
  FakeBackend backend;
  LaunchAtHome();
  // Wait for the update sent at launch before breaking that address; otherwise the bad answer
  // could go to the launch and not to the name.
  ASSERT_TRUE(AwaitReally([&] { return !backend.Payloads("/Player/Update").empty(); }));
  backend.Server().Answer("/Player/Update", "<html>Bad gateway</html>");
  House().NamePopup->Show();
  pilot::Wait(0.5);
  Enter("NameInput", "Jo");
  EXPECT_EQ(Alert(), "Name Change: Name must be more than 3 characters!");
  Enter("NameInput", "Mia");
  EXPECT_EQ(Alert(), kConnectionAlert);
  // Unlike the name that was too short, a failed connection closes the popup: the player goes on
  // and the name waits.
  EXPECT_FALSE(Visible("NamePopup"));
  // Storage is initialized again so that the name read next comes from what was saved, not just
  // from what the session remembers.
  LocalStorage::Instance().Initialize();
  EXPECT_EQ(PlayerProfile::NameAfterTutorial(), "Mia");

  backend.Recover();
  // Syncing is repeated in the polled condition, since a single call may come too early. The
  // waiting name is cleared once the backend has taken it.
  ASSERT_TRUE(AwaitReally([] {
    TollimoApi::SyncData();
    return PlayerProfile::NameAfterTutorial().empty();
  }));
  EXPECT_EQ(backend.PlayerName(), "Mia");
}

TEST_F(SettingsScreenTest, TheSoundSwitchSilencesEffectsAndTollimo) {
  LaunchAtHome();
  OpenSettings();
  // The first tap mutes and the second brings the sound back; both places that hold the state must
  // change together.
  for (const bool muted : {true, false}) {
    Tap("SoundFXButton");
    EXPECT_EQ(MainController::instance->m_mute, muted);
    EXPECT_EQ(SoundManager::instance->audiosource->mute, muted);
  }
}

TEST_F(SettingsScreenTest, QuestionsThatWereRemovedLeaveTheList) {
  LaunchAtHome();
  OpenSettings();
  Tap("FAQButton");
  // The list is copied before the removal, so it still names the old rows. They are used again:
  // the first takes over the next question and the last, now surplus, is hidden.
  const auto rows = pilot::Find("FAQPanel")->Get<FAQScript>()->FAQItems;
  pilot::Back();

  FAQItemManager::Instance().Remove(FAQItemManager::AllFAQItems().front());
  Tap("FAQButton");
  EXPECT_EQ(rows.front()->object().GetInChildren<engine::Label>()->Text(),
            FAQItemManager::AllFAQItems().front()->Question());
  EXPECT_FALSE(rows.back()->ActiveSelf());
}

TEST_F(SettingsScreenTest, TheUpdatePopupBreaksLinesOutlivesItsPictureAndLeavesNothingBehind) {
  LaunchAtHome();
  // Set to true first, so that the check below proves that the popup resets it.
  PlayerProfile::SetIsAppRated(true);
  LoopbackServer server;
  // The text holds a backslash and an n as two characters, as content data does, and the label
  // must show a real line break. The picture doesn't exist, so the alert comes up while the popup
  // itself stays usable.
  PopupManager::Instance->ShowForceUpdate("", "New rooms!\\nNew songs!", server.Url() + "/missing.png");
  EXPECT_EQ(Alert(), "Network Issue: Network Issue. Cannot load offer.");
  EXPECT_EQ(Text("DescriptionLabel"), "New rooms!\nNew songs!");
  EXPECT_FALSE(PlayerProfile::IsAppRated());
  Tap("ForceUpdatePanel/OkButton");
  EXPECT_THAT(Alert(), testing::StartsWith("App store"));
  EXPECT_FALSE(Visible("ForceUpdatePanel") || Visible("UITollimo"));
}

}  // namespace
}  // namespace tollimo
