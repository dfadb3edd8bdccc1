/*
 * Drives the game hubs through their public calls and checks states, callbacks and stored records.
 * The fixture collects login events, logout events and the results passed to each login's
 * callback. Google Play comes first, then a Game Center with a native side written here, a
 * Facebook hub and the buttons of the running shell. Answers come some frames after a call, so a
 * check made too early sees the old state.
 */
#include "engine/resources/deployment.h"
#include "engine/ui/button.h"
#include "framework/storage/local_storage.h"
#include "platform/desktop/service_records.h"
#include "platform/native_messages.h"
#include "services/gamehub/achievement_connect_script.h"
#include "services/gamehub/facebook_hub.h"
#include "services/gamehub/game_hub_connect_script.h"
#include "services/gamehub/game_hub_manager.h"
#include "services/gamehub/vesk_game_center.h"
#include "shell/shell_test.h"

namespace tollimo {
namespace {

using testing::ElementsAre;
using State = GameHubState;

IGameHub& Hub() { return GameHubManager::GooglePlay(); }

/// With no window, every dialog of the simulation is allowed.
class GameHubs : public ShellTest {
 public:
  void HeardLogin(bool success, const std::string&) { logins.push_back(success); }
  void HeardLogout() { ++logouts; }

 protected:
  // Listening twice with the same object and method adds only one call: the first test does so and
  // still finds LoginInvocationList=1.
  void Listen(IGameHub& hub) {
    hub.OnLogin.Add(this, &GameHubs::HeardLogin);
    hub.OnLogout.Add(this, &GameHubs::HeardLogout);
  }

  // An answer that is going to come is in reported after these three frames. A refused login adds
  // nothing to it.
  void LogIn(IGameHub& hub) {
    hub.Login([this](State state) { reported.push_back(state); });
    RunFrames(3);
  }

  std::vector<bool> logins;
  std::vector<State> reported;
  int logouts = 0;
};

TEST_F(GameHubs, GooglePlayRefusesASecondLoginUntilAFailureOrALogout) {
  Listen(Hub());
  Listen(Hub());
  EXPECT_EQ(Hub().ToString(),
            "[IGameHub: Id=, Alias=, IsLoggedIn=False, State=LoggedOut, AssociatedPlayer=, Type=GooglePlayGames, "
            "LoginInvocationList=1]");
  engine::Deployment::Overlay(R"({"online": false})");
  LogIn(Hub());
  EXPECT_EQ(Hub().State(), State::Failed);

  engine::Deployment::Overlay(R"({"online": true})");
  LogIn(Hub());
  // Already signed in, so this login is refused: its callback never runs, yet the state moves to
  // LoggingIn.
  LogIn(Hub());
  EXPECT_THAT(reported, ElementsAre(State::Failed, State::Success));
  EXPECT_EQ(Hub().State(), State::LoggingIn);
  EXPECT_EQ(Hub().Alias(), "Test Player");

  // The logout is announced in a later frame, not within the call.
  Hub().Logout();
  EXPECT_EQ(logouts, 0);
  RunFrames();
  EXPECT_TRUE(logouts == 1 && !Hub().Id());
  LogIn(Hub());
  EXPECT_THAT(logins, ElementsAre(false, true, true));
}

TEST_F(GameHubs, AchievementsCountOnlyWhileSignedIn) {
  const platform::ServiceRecords states("achievements"), steps("achievement_steps");
  GameHubManager::UnlockAchievement("early");
  LogIn(Hub());
  GameHubManager::UnlockAchievement("won");
  // Revealing what is already unlocked must not turn it back to revealed.
  Hub().RevealAchievement("won");
  // 2.5 and 3.5 add up to 6 steps; cutting each to a whole number first would give 5.
  Hub().UpdateAchievement("counted", 2.5f);
  Hub().UpdateAchievement("counted", 3.5f);
  EXPECT_THAT(states.All(), ElementsAre(testing::Pair("counted", "revealed"), testing::Pair("won", "unlocked")));
  EXPECT_EQ(steps.Number("counted"), 6);
}

TEST_F(GameHubs, ANewNameReachesTheKeyChainAndTheHub) {
  LogIn(Hub());
  PlayerProfile::SetUserDetails("Asha");
  EXPECT_EQ(GameHubManager::UsernameInKeyChain(), "Asha");
  EXPECT_TRUE(Hub().State() == State::Success && !Hub().IsLinked());
  GameHubManager::ClearKeyChain();
  EXPECT_FALSE(GameHubManager::IsUsernamePresentInKeyChain());
}

// Login answers by sending status as a message, and the reason for a failure is fetched separately
// through GetLastError, so a test sets both fields before it logs in.
struct NativeGameCenter : platform::GameCenter {
  bool IsAuthenticated() override { return authenticated; }
  std::string PlayerId() override { return "G:1"; }
  void Login() override { platform::NativeMessages::Send("VeskGameCenterBridge", "onNativeLoginCallback", status); }
  std::string GetLastError() override { return error; }
  void UnlockAchievement(const std::string& id) override { unlocked.push_back(id); }

  bool authenticated = false;
  std::string status, error;
  std::vector<std::string> unlocked;
};

TEST_F(GameHubs, TheGameCenterFollowsItsNativeSide) {
  VeskGameCenter hub;
  LogIn(hub);
  EXPECT_TRUE(reported.empty() && hub.State() == State::LoggingIn);

  // The installed pointer owns the object; this reference only lets the test change its fields.
  auto& native = *new NativeGameCenter;
  platform::GameCenter::Install(std::unique_ptr<NativeGameCenter>(&native));
  // Each row holds the native status, the error text, the callback's result and the state the hub
  // is left in. Of the errors, code 2 disables the hub when the domain is the text GKErrorDomain,
  // whether the code is a number or a string; broken JSON or a numeric domain does not. "Success"
  // with a capital counts as a failure. A disabled hub still takes the next login.
  const std::tuple<const char*, const char*, State, State> cases[] = {
      {"login", "", State::Failed, State::LoginViewPresent},
      {"error", R"({"code": 2, "domain": "GKErrorDomain"})", State::Failed, State::Disabled},
      {"Success", R"({"code": "2", "domain": "GKErrorDomain"})", State::Failed, State::Disabled},
      {"error", R"({"code": 3, "domain": "GKErrorDomain"})", State::Failed, State::LoggingIn},
      {"error", R"({"code": 2, "domain": 7})", State::Failed, State::LoggingIn},
      {"error", "{", State::Failed, State::LoggingIn},
      {"success", "", State::Success, State::LoggingIn},
  };
  for (const auto& [status, error, result, state] : cases) {
    native.status = status;
    native.error = error;
    reported.clear();
    LogIn(hub);
    EXPECT_THAT(reported, ElementsAre(result)) << status << error;
    EXPECT_EQ(hub.State(), state) << status << error;
  }

  // While Game Center is ignored, a login reports nothing; the one entry is left from the last
  // row.
  GameHubManager::SetIgnoreGameCenter(true);
  LogIn(hub);
  EXPECT_EQ(reported.size(), 1u);
  // This ends in the native UnlockAchievement only once the player is authenticated; "early" is
  // dropped, not kept for later.
  hub.RevealAchievement("early");
  native.authenticated = true;
  hub.RevealAchievement("won");
  EXPECT_THAT(native.unlocked, ElementsAre("won"));
  hub.PersistDataLocally();
  EXPECT_EQ(GameHubManager::GameCenterIdInKeyChain(), "G:1");
}

TEST_F(GameHubs, TheFacebookHubPicksUpALoginThatWasCutOff) {
  const auto waiting = [] { return LocalStorage::Instance().GetBool("facebook_callback"); };
  // This temporary hub is gone at the end of the line, before any answer, so the stored flag stays
  // set for the next hub to find.
  GameHub::Facebook().Login();
  RunFrames(3);
  EXPECT_TRUE(waiting());

  GameHub::Facebook hub;
  Listen(hub);
  EXPECT_FALSE(waiting());
  hub.Logout();
  LogIn(hub);
  EXPECT_TRUE(logouts == 1 && hub.Alias() == "Test Parent" && !waiting());
  EXPECT_THAT(logins, ElementsAre(true));
  EXPECT_EQ(hub.State(), State::LoggedOut);
}

TEST_F(GameHubs, TheAchievementsButtonSignsInAndOpensItsViewOnce) {
  LaunchAtHome();
  auto& buttons = BuildGameHubButtons(engine::Scene::Interface(), {});
  const auto allow = [] {
    pilot::Wait(0.6);
    pilot::Tap("DialogButton0");
    pilot::Wait(0.1);
  };
  buttons.AchievementPanel->ConnectButtonTapped();
  allow();
  EXPECT_TRUE(pilot::Visible("DialogList") && buttons.AchievementPanel->ConnectButton->Enabled());
  allow();

  buttons.ConnectButtonTapped();
  // Already connected, the tap signs out: the connection and the achievements button are both off
  // before another frame has run.
  EXPECT_FALSE(PlayerProfile::IsGameHubConnected() || buttons.AchievementPanel->ConnectButton->Enabled());
  RunFrames();
  buttons.ConnectButtonTapped();
  allow();
  // Signing in by this button opens no list, so one answer leaves no dialog behind.
  EXPECT_TRUE(PlayerProfile::IsGameHubConnected() && !pilot::Visible("SystemDialog"));
}

}  // namespace
}  // namespace tollimo
