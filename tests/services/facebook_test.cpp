/*
 * Tests the Facebook wrapper and the panels built on it against a simulated service. The wrapper
 * tests cover what is stored, cleared or refreshed as sessions come and go. The panel tests press
 * the connect and share buttons, pass the parental gate and answer the service's dialogs, then
 * check the buttons, the loading screen and the reported events. The wrapper and the service keep
 * separate state, so a session can lapse on one side while the other still remembers the account.
 */
#include <sys/stat.h>

#include "engine/resources/deployment.h"
#include "framework/storage/local_storage.h"
#include "platform/desktop/simulated_facebook.h"
#include "services/facebook/facebook_connect_script.h"
#include "services/facebook/facebook_friend.h"
#include "services/facebook/facebook_sdk.h"
#include "shell/shell_test.h"
#include "support/fake_backend.h"
#include "ui/look/theme.h"

namespace tollimo {
namespace {

using platform::SimulatedFacebook;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

// The service's side of the connection. Tests change it directly to create situations that the
// wrapper has not been told about.
SimulatedFacebook& Service() { return SimulatedFacebook::Instance(); }
FacebookSDK& Wrapper() { return FacebookSDK::Instance(); }
std::optional<std::string> Saved(const char* key) { return LocalStorage::Instance().GetString(key); }

/// With no window, every dialog of the simulation is allowed.
class FacebookWrapper : public ShellTest {
 protected:
  bool LogIn() {
    // An empty optional means that no answer has come yet, which keeps a login that never calls
    // back apart from one that was refused. After a second without an answer the expectation fails
    // and false is returned.
    std::optional<bool> result;
    Wrapper().Login([&](bool success) { result = success; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 1));
    return result.value_or(false);
  }
};

TEST_F(FacebookWrapper, KeepsTheAccountUntilALogout) {
  Watch(Messages::AppFacebookConnected);
  Watch(Messages::AppFacebookLoggedOut);
  ASSERT_TRUE(LogIn());
  const std::string token = Wrapper().AccessToken();
  EXPECT_EQ(Wrapper().Name(), "Test Parent");
  EXPECT_EQ(Saved("facebook_user_id"), SimulatedFacebook::kUserId);
  EXPECT_EQ(Saved("facebook_access_token"), token);
  EXPECT_EQ(published[Messages::AppFacebookConnected], 1);

  // The access token gives entry to the account, so it must not appear in the log.
  EXPECT_THAT(LogText(), testing::Not(HasSubstr(token)));
  for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder())) {
    if (!file.is_regular_file() || file.path().extension() == ".jsonl") continue;
    // Masks the group and other permission bits, octal 077. A file with mode 0600 gives 0 and
    // passes; one with 0644 gives 044 and fails.
    EXPECT_EQ(static_cast<int>(file.status().permissions()) & (S_IRWXG | S_IRWXO), 0) << file.path();
  }

  // Ends the session at the service only. The wrapper then reports that nobody is logged in but
  // keeps the stored token; only its own logout clears the account.
  Service().Logout();
  EXPECT_FALSE(Wrapper().IsLoggedIn());
  EXPECT_EQ(Wrapper().AccessToken(), token);

  Wrapper().Logout();
  // Joined together, the three texts are empty only if each of them is.
  EXPECT_EQ(Wrapper().UserId() + Wrapper().AccessToken() + Wrapper().Name(), "");
  EXPECT_EQ(published[Messages::AppFacebookLoggedOut], 1);
}

TEST_F(FacebookWrapper, ALoginAfterALapsedOneFetchesTheNewProfile) {
  ASSERT_TRUE(LogIn());
  Service().Logout();
  // The service now answers with another account, so a wrapper that reused the stored id would
  // fail the check for 77.
  Service().profile = R"({"id": "77", "name": "Another Parent"})";
  EXPECT_TRUE(LogIn());
  EXPECT_EQ(Saved("facebook_user_id"), "77");
}

TEST_F(FacebookWrapper, ABadProfileStillLogsInButNoNetworkDoesNot) {
  // Three profiles that cannot be used: an error that nevertheless carries an id, a list instead
  // of an object, and text that is not JSON. Each login succeeds with an empty user id.
  for (const char* reply : {R"({"error": 1, "id": "5"})", "[]", "<html>"}) {
    Service().profile = reply;
    EXPECT_TRUE(LogIn()) << reply;
    EXPECT_EQ(Wrapper().UserId(), "") << reply;
  }
  engine::Deployment::Overlay(R"({"online": false})");
  EXPECT_FALSE(LogIn());
  // Only the offline login counts as a failure; the three bad profiles before it do not.
  EXPECT_EQ(FacebookSDK::FacebookFailureCount(), 1);
}

TEST_F(FacebookWrapper, RefreshesAStoredTokenAtStartUp) {
  // Logs in at the service behind the wrapper's back, so that it holds a token other than the
  // stale one stored below.
  Service().Login({});
  RunFrames();
  LocalStorage::Instance().SetString("facebook_user_id", "1");
  LocalStorage::Instance().SetString("facebook_access_token", "stale");
  // Using the wrapper here is the start-up being tested, so the stored values have to be in place
  // before this line.
  Wrapper();
  EXPECT_EQ(Saved("facebook_access_token"), Service().AccessToken());
}

TEST_F(FacebookWrapper, SharesAPictureOnlyWhenThereIsOne) {
  Wrapper().ShowShareDialog({});
  EXPECT_THAT(Service().shared,
              ElementsAre(Key("contentTitle"), Key("contentURL"), Key("contentDescription"), Key("imageURL")));
  // The empty argument leaves its key out instead of sending it empty, so three of the four
  // entries remain.
  Wrapper().ShowShareDialog("a", "b", "", "c", {});
  EXPECT_EQ(Service().shared.size(), 3u);
}

TEST_F(FacebookWrapper, ReadsFriendsByLongAndShortKeys) {
  // The first entry has both forms of some keys: "fb" wins over "id", giving 9, and "current_zone"
  // wins over "zn", giving 4. The second is no object at all, but still becomes a friend, with its
  // challenges unset.
  const auto friends = FacebookFriend::GetFriendsFromJson(
      R"([{"fb": 9, "id": "1", "n": "Asha Devi Rao", "current_zone": 4, "zn": 2, "tr": -1, "rp": 12, "cc": [1, 0],
           "bt": 0.1, "installed": true}, "nobody"])");
  ASSERT_TRUE(friends && friends->size() == 2);
  const FacebookFriend& asha = friends->front();
  // Numbers are kept as text, and a negative trophy count reads "NA". Of the three words in the
  // name, the first and the last are used.
  EXPECT_THAT((std::vector{asha.UserId, asha.FirstName(), asha.LastName(), asha.Trophies, asha.RacesPlayed}),
              ElementsAre("9", "Asha", "Rao", "NA", "12"));
  EXPECT_EQ(asha.ZoneNumber, 4);
  EXPECT_EQ(asha.BestTime, 0.1f);
  // The two values given are filled up with false to three.
  EXPECT_THAT(*asha.ChallengesCompleted, ElementsAre(true, false, false));
  EXPECT_TRUE(asha.IsApplicationInstalled && !asha.IsCurrentPlayer());
  EXPECT_FALSE(friends->back().ChallengesCompleted);
  // Empty text and broken JSON give no list at all, which differs from an empty list.
  EXPECT_FALSE(FacebookFriend::GetFriendsFromJson("") || FacebookFriend::GetFriendsFromJson("{"));
}

class FacebookPanel : public ShellTest {
 protected:
  void ShowPanel(FacebookButtons buttons) {
    LaunchAtHome();
    panel = BuildFacebookConnect(engine::Scene::Interface(), buttons, {});
    panel->object().depth = look::depth::kPanels;
    // Both outcomes go into one list, so a test can check their order and that nothing else was
    // reported.
    panel->OnConnectEnded.Add([this](bool success) { events.push_back(success ? "connected" : "refused"); });
    panel->OnFbTimedOut.Add([this] { events.push_back("timed out"); });
  }

  // The first wait lets the dialog open before its button is tapped. In the service's dialogs,
  // button 0 agrees and button 1 refuses.
  static void Answer(int button) {
    pilot::Wait(0.6);
    pilot::Tap("DialogButton" + std::to_string(button));
    pilot::Wait(0.1);
  }

  static void LogInElsewhere() {
    Wrapper().Login();
    Answer(0);
  }

  static bool IsWaiting() { return PopupManager::Instance->IsShowingLoading(); }

  engine::Handle<FacebookConnectScript> panel;
  std::vector<std::string> events;
};

TEST_F(FacebookPanel, TellsTheBackendOfTheNewAccount) {
  // The fake backend must exist before the launch in ShowPanel, so that the game's first requests
  // already reach it.
  FakeBackend backend;
  ShowPanel(FacebookButtons::ConnectAndLogOut);
  // The connection must wait until the backend has given the player an id. Updates may be sent for
  // other reasons too, so the check looks for one that carries both the new token and the user id.
  ASSERT_TRUE(AwaitReally([] { return !PlayerProfile::PlayerId().empty(); }));
  pilot::Tap("ConnectButton");
  PassGate();
  Answer(0);
  EXPECT_TRUE(AwaitReally([&] {
    const auto payloads = backend.Payloads("/Player/Update");
    return std::any_of(payloads.begin(), payloads.end(), [](const std::string& payload) {
      return payload.find(Wrapper().AccessToken()) != payload.npos &&
             payload.find(SimulatedFacebook::kUserId) != payload.npos;
    });
  }));
}

TEST_F(FacebookPanel, ARefusedLoginAlertsAndLeavesTheTimeOutArmed) {
  ShowPanel(FacebookButtons::ConnectAndLogOut);
  pilot::Tap("ConnectButton");
  PassGate();
  Answer(1);
  EXPECT_EQ(pilot::Text("DialogText"), "Failed to connect to Facebook.Try again");
  // This answers the game's own alert, not a dialog of the service.
  Answer(0);
  EXPECT_TRUE(pilot::CanTap("ConnectButton") && !IsWaiting());
  // The refusal does not cancel the time-out, which still reports after its minute.
  pilot::Wait(60);
  EXPECT_THAT(events, ElementsAre("refused", "timed out"));
}

TEST_F(FacebookPanel, ConnectsAtOnceWhenAlreadyLoggedIn) {
  ShowPanel(FacebookButtons::ConnectAndLogOut);
  // The login happens without the panel, which still shows its connect button. The tap then
  // succeeds without another dialog.
  LogInElsewhere();
  pilot::Tap("ConnectButton");
  PassGate();
  EXPECT_TRUE(pilot::Visible("LogOutButton") && !pilot::Visible("ConnectButton") && !IsWaiting());
  // Waits past the minute to prove that a successful connection cancels the time-out.
  pilot::Wait(61);
  EXPECT_THAT(events, ElementsAre("connected"));
}

TEST_F(FacebookPanel, TheTimeOutShowsTheTrueState) {
  ShowPanel(FacebookButtons::ConnectAndLogOut);
  auto& sharer = BuildFacebookConnect(panel->object(), FacebookButtons::Share, {0, 150});
  // The share panel borrows the other panel's two buttons, so its time-out has real buttons to
  // set.
  sharer.m_ConnectButton = panel->m_ConnectButton;
  sharer.m_LogOutButton = panel->m_LogOutButton;
  LogInElsewhere();
  pilot::Tap("ShareButton");
  // The share dialog is left unanswered. At 59 seconds the panel is still waiting, and two seconds
  // later the time-out has run: the share button is back, and the log-out button shows that the
  // player is logged in.
  pilot::Wait(59);
  EXPECT_TRUE(IsWaiting() && !pilot::Visible("ShareButton"));
  pilot::Wait(2);
  EXPECT_TRUE(pilot::Visible("ShareButton") && pilot::Visible("LogOutButton"));
  EXPECT_FALSE(IsWaiting() || pilot::Visible("ConnectButton"));
}

TEST_F(FacebookPanel, ALoginOutlivesItsPanel) {
  ShowPanel(FacebookButtons::Connect);
  pilot::Tap("ConnectButton");
  PassGate();
  // The panel goes while the login dialog is still open. The answer must not reach the destroyed
  // panel, yet the login itself goes through.
  panel->object().Destroy();
  Answer(0);
  EXPECT_TRUE(events.empty() && Wrapper().IsLoggedIn());
}

TEST_F(FacebookPanel, TheSharePanelRewardsOnlyARealShareBehindTheGate) {
  LaunchAtHome();
  Watch("//facebook/facebook_share_complete?REW=BATTERY");
  std::vector<bool> results;
  PopupManager::Instance->ShowSharePanel([&](bool shared) { results.push_back(shared); }, 0, "A new look");
  pilot::Wait(0.6);
  EXPECT_TRUE(pilot::Visible("SharePanel/AvatarSprite") && !pilot::Visible("GoldenBattery"));

  pilot::Tap("SharePanel/ShareButton");
  pilot::Wait(0.6);
  // Nothing may open or start loading until the parental gate has been passed.
  EXPECT_FALSE(pilot::Visible("SystemDialog") || IsWaiting());
  PassGate();
  // The first answer agrees to the login and the second refuses the share. The caller hears false,
  // no reward message goes out, and the panel can still be closed.
  Answer(0);
  Answer(1);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_TRUE(published.empty() && pilot::CanTap("SharePanel/CloseButton"));

  // The player is logged in by now, so one answer completes the share.
  pilot::Tap("SharePanel/ShareButton");
  Answer(0);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_THAT(published, ElementsAre(testing::Pair(testing::_, 1)));
  // Outlasts the time-out, which must not bring the share and close buttons back after a share
  // that succeeded.
  pilot::Wait(61);
  EXPECT_FALSE(pilot::Visible("SharePanel/ShareButton") || pilot::Visible("SharePanel/CloseButton"));
  pilot::Tap("SharePanel/AwesomeButton");
  EXPECT_FALSE(pilot::Visible("SharePanel"));
}

}  // namespace
}  // namespace tollimo
