/*
 * Checks how a player is registered, updated, renamed and looked up, by comparing the payloads a
 * fake backend received with what the device keeps. Registration comes first: it yields the id
 * without which updates and name calls send nothing, and an update follows it. The device holds
 * the player twice, as the profile with its names and as a mirror of the backend's player
 * document, and several tests check that a reply changes one but not the other.
 */
#include "profile/player/player.h"

#include "backend/backend_test.h"
#include "content/game_theme.h"
#include "platform/desktop/analytics_journal.h"

namespace tollimo {
namespace {

using testing::HasSubstr;
using testing::Not;

class BackendPlayerTest : public BackendTest {
 protected:
  /// Gives what the operation reports, with "|" between the values.
  static std::string CheckName(const std::string& name) {
    // The separators make the report non-empty even when the values are empty, so non-empty means
    // reported. The callback writes to this local, which is why the wait comes before the return.
    std::string report;
    TollimoApi::PlayerCheckName(name, [&](auto... values) { report = Util::Format("{0}|{1}|{2}", values...); });
    EXPECT_TRUE(AwaitReally([&] { return !report.empty(); }));
    return report;
  }
  static std::string Rename(const std::string& name) {
    std::string report;
    TollimoApi::PlayerUpdateName(name, [&](auto... values) { report = Util::Format("{0}|{1}", values...); });
    EXPECT_TRUE(AwaitReally([&] { return !report.empty(); }));
    return report;
  }

  static std::string KeysOf(const Json& object) {
    return Util::Join(Util::Select(object.AsObject(), &JsonMember::first), " ");
  }
  // Renames go to the same path, so the last payload may be a short one that carries just the
  // name.
  Json LastUpdate() const { return Json::Parse(backend.Payloads("/Player/Update").back()); }
  static std::string Names() { return PlayerProfile::PlayerName() + "|" + PlayerProfile::FullName(); }
};

TEST_F(BackendPlayerTest, TheUpdateCarriesTheProfileAndNoSecretIsLeftBehind) {
  BackendHooks::FacebookAccessToken = [] { return "facebook-token"; };
  Register();
  const Json registration = Json::Parse(backend.Payloads("/Player/Register").at(0));
  EXPECT_EQ(KeysOf(registration), "aid av api di dt dtk em fbid fbtk gceid gciid gpid ph dn df os cr ln ct gd");
  EXPECT_EQ(registration["gd"].Serialize(), R"({"pts":0,"xp":0})");

  PlayerProfile::SetPlayerXP(12);
  PlayerProfile::SetHats(2);
  PlayerProfile::SetAdColonyStarted(4);
  PlayerProfile::SetEngineVideoCompleted(5);
  PlayerProfile::AddToUnlockedItems("unknown");
  Storage().SetString("gcm_token", "push-token");
  EXPECT_TRUE(Update());

  const Json update = LastUpdate();
  // Beyond the keys of the registration, an update carries _id, nm, osid, wlt, io and eq.
  EXPECT_EQ(KeysOf(update),
            "aid av api di dt dtk em fbid fbtk gceid gciid gpid ph _id nm dn df os cr ln ct osid wlt gd io eq");
  EXPECT_EQ(update["fbtk"].ToString() + " " + update["dtk"].ToString(), "facebook-token push-token");
  EXPECT_EQ(update["wlt"].Serialize(), R"({"coins":500,"ladoos":5,"mysteryboxes":0,"hat":2,"bat":0,"star":0})");
  EXPECT_EQ(update["io"].Serialize(),
            R"([{"id":"IGC-001","tp":"character","ets":-1},{"id":"IET-001","tp":"theme","ets":-1},)"
            R"({"id":"unknown","tp":"","ets":-1}])");
  EXPECT_EQ(update["eq"].Serialize(), R"({"out":"IGC-001","brd":"IGC-001"})");
  // The fallback of -1 tells an absent counter from one sent as 0, such as v_vungle_start. The pts
  // value equals the XP of 12.
  for (const auto& [key, value] :
       {std::pair{"xp", 12}, {"pts", 12}, {"v_adc_start", 4}, {"v_vungle_start", 0}, {"v_engineads_complete", 5}}) {
    EXPECT_EQ(update["gd"][key].AsInt(-1), value) << key;
  }

  const std::string traces = LogText() + engine::ReadFile(platform::analytics_journal::Path()).value();
  // Shows first that the journal was written, so that not finding the secrets means something.
  EXPECT_THAT(traces, HasSubstr(R"("call":"SetUserId","name":"p1")"));
  for (const char* secret : {FakeBackend::kSecret, "facebook-token", "push-token"})
    EXPECT_THAT(traces, Not(HasSubstr(secret)));
}

TEST_F(BackendPlayerTest, TheMirrorIsReadFromTheSaveAndWhatItLacksIsSentAsNull) {
  PlayerProfile::SetPlayerId("p1");
  // An id is stored already, so Sync leads to an update. This saved mirror has no wlt or gd, hence
  // the nulls.
  Storage().SetString("api_player", R"({"_id": "p1", "em": "parent@example.invalid"})");
  EXPECT_TRUE(Sync());
  EXPECT_THAT(LastUpdate().Serialize(), HasSubstr(R"("wlt":null,"gd":null)"));
  EXPECT_EQ(LastUpdate()["em"].ToString(), "parent@example.invalid");
}

TEST_F(BackendPlayerTest, RegistrationNeedsAnIdButNeitherANameNorASoundReply) {
  // With the update unanswered, the names below come from the registration replies alone.
  backend.Server().NeverAnswer("/Player/Update");
  backend.Server().Answer("/Player/Register", R"({"result": {"player": {"_id": "", "nm": "Guest"}}})");
  Sync();
  EXPECT_FALSE(TollimoApi::IsRegistered());
  // Neither the error flag nor the numeric name spoils the id: p2 is adopted, and the player is
  // called Tollimo.
  backend.Server().Answer("/Player/Register", R"({"error": true, "result": {"player": {"_id": "p2", "nm": 7}}})");
  Sync();
  EXPECT_EQ(PlayerProfile::PlayerId(), "p2");
  EXPECT_EQ(Names(), "Tollimo|Tollimo");
}

TEST_F(BackendPlayerTest, AnUpdateReplyMayHoldThePlayerAsATextAndWithoutAName) {
  Register();
  // The player comes as JSON text inside JSON. The mirror keeps that text exactly, spaces
  // included, and the suffix 2 turns Rud into Rud#2.
  backend.Server().Answer("/Player/Update",
                          R"({"result": {"updated": true, "player": "{ \"nm\": \"Rud\", \"nms\": 2 }"}})");
  EXPECT_TRUE(Update());
  EXPECT_EQ(TollimoApi::ApiPlayerStr(), R"({ "nm": "Rud", "nms": 2 })");
  EXPECT_EQ(Names(), "Rud|Rud#2");

  // Without nm the suffix 9 reaches the mirror, but the profile keeps both names as they were.
  backend.Server().Answer("/Player/Update", R"({"result": {"updated": true, "player": {"nms": 9}}})");
  EXPECT_TRUE(Update());
  EXPECT_EQ(TollimoApi::Player()->PlayerNameSuffix(), 9);
  EXPECT_EQ(Names(), "Rud|Rud#2");
}

TEST_F(BackendPlayerTest, TheTutorialsNameIsSentOnlyAfterTheFirstUpdateHasReported) {
  Listen("//app/player_registered");
  PlayerProfile::SetNameAfterTutorial("Asha");
  backend.HoldUpdates(true);
  Sync();
  AwaitRequests("/Player/Update", 1);
  EXPECT_EQ(Heard(), Texts{"//app/player_registered"});
  EXPECT_EQ(PlayerProfile::PlayerName(), "Asha");
  // The device already says Asha while this update still carries the registered Guest, and no
  // rename has gone out yet.
  EXPECT_EQ(LastUpdate()["nm"].ToString(), "Guest");
  EXPECT_EQ(backend.Payloads("/Player/Update").size(), 1u);

  backend.HoldUpdates(false);
  ASSERT_TRUE(AwaitReally([] { return PlayerProfile::NameAfterTutorial().empty(); }));
  EXPECT_EQ(Names(), "Asha|Asha");
  EXPECT_EQ(backend.PlayerName(), "Asha");
}

TEST_F(BackendPlayerTest, ALateUpdateReplyDoesNotUndoARename) {
  Register();
  backend.HoldUpdates(true);
  bool updated = false;
  TollimoApi::PlayerUpdate([&](bool status) { updated = status; });
  // Register sent the first update, so the second is the held one. It has to be on the server
  // before the rename, whose own reply is not held back.
  AwaitRequests("/Player/Update", 2);
  Rename("Asha");
  backend.HoldUpdates(false);
  ASSERT_TRUE(AwaitReally([&] { return updated; }));
  EXPECT_EQ(Names(), "Asha|Asha");
}

TEST_F(BackendPlayerTest, NamesAreCheckedAndChanged) {
  Register();
  // Rud is in use, and 4 is the suffix that goes with it: the check reports the bare name as not
  // free and gives Rud#4, and renaming to Rud succeeds with that suffix.
  backend.TakeName("Rud", 4);
  backend.BanName("Rude");
  EXPECT_EQ(CheckName("Asha"), "True|Asha#0|");
  EXPECT_EQ(CheckName("Rud"), "False|Rud#4|");
  EXPECT_EQ(CheckName("Rude"), "False|Rude|Name not allowed");
  EXPECT_EQ(backend.Payloads("/Player/CheckName").at(0),
            "{" + Common() + R"(,"dtk":"","_id":"p1","nm":"Asha","nms":1})");

  const auto mirror = TollimoApi::ApiPlayerStr();
  EXPECT_EQ(Rename("Rud"), "True|");
  EXPECT_EQ(LastUpdate().Serialize(), "{" + Common() + R"(,"dtk":"","_id":"p1","nm":"Rud"})");
  EXPECT_EQ(Rename("Rude"), "False|Name not allowed");
  EXPECT_EQ(Names(), "Rud|Rud#4");
  // A rename changes the names in the profile but leaves the mirror alone.
  EXPECT_EQ(TollimoApi::ApiPlayerStr(), mirror);

  backend.Server().Answer("/Player/CheckName", "", 500);
  EXPECT_EQ(CheckName("Asha"), "False|Asha#0|Error in deserializing JSON");
}

TEST_F(BackendPlayerTest, AnUnregisteredPlayerSendsNothingAndLaterPurchasesAreReported) {
  EXPECT_EQ(CheckName("Asha"), "False||");
  EXPECT_EQ(Rename("Asha"), "False|");
  EXPECT_FALSE(Update());
  SetBalances(9000, 900);
  // Bought before registering, this theme is not reported later: the single purchase payload below
  // is for IET-004.
  ASSERT_TRUE(GameThemeManager::GetGameTheme("IET-003")->PurchaseWithInGameCurrency());
  Register();
  // The first request is the registration, so the three refused calls and the purchase above sent
  // nothing.
  EXPECT_EQ(backend.Server().Requests().at(0).path, "/Player/Register");

  const auto theme = GameThemeManager::GetGameTheme("IET-004");
  ASSERT_TRUE(theme->PurchaseWithInGameCurrency());
  AwaitRequests("/Purchase/Make", 1);
  EXPECT_EQ(backend.Payloads("/Purchase/Make"),
            Texts{"{" + Common() + R"(,"pid":"p1","tp":"ingame","it":"IET-004","pi":"","cu":"coins","co":)" +
                  std::to_string(theme->CurrencyValue()) + R"(,"rd":""})"});
}

TEST_F(BackendPlayerTest, LookupsHandOverAPlayerObjectAndStoreNothing) {
  const auto expect = [this](const std::string& path, const std::string& key, auto lookUp) {
    // A player given as text is accepted in an update reply but not in a lookup, which then hands
    // over null.
    for (const auto& [player, expected] : {std::pair{R"({"nm": "Rud"})", "Rud"}, {R"("{}")", "nobody"}}) {
      backend.Server().Answer(path, std::string(R"({"result": {"player": )") + player + "}}");
      std::string found;
      lookUp("id", [&](const std::shared_ptr<Player>& result) { found = result ? result->FullName() : "nobody"; });
      ASSERT_TRUE(AwaitReally([&] { return !found.empty(); }));
      EXPECT_EQ(found, expected);
    }
    EXPECT_EQ(backend.Payloads(path).at(0), R"({")" + key + R"(":"id"})");
  };
  expect("/Player/GetByGameCircleUserId", "gciid", TollimoApi::GetPlayerByGameCircleUserId);
  expect("/Player/GetPlayerByGooglePlayId", "gpid", TollimoApi::GetPlayerByGooglePlayId);
  expect("/Player/GetPlayerByGameCenterId", "gceid", TollimoApi::GetPlayerByGameCenterId);
  // The lookups found other players without registering this one, and none of them became the
  // mirror.
  EXPECT_EQ(TollimoApi::Player(), nullptr);
}

}  // namespace
}  // namespace tollimo
