/*
 * Runs the data sync of TollimoApi against a fake backend and compares three results: the requests
 * that reached the backend, the documents under the data folder's jsons, and the values that the
 * game then reads. A test sets what the backend holds or answers, runs Sync(), and reads back
 * through Downloads() and Stored(). Tests that break the backend call Recover() before they expect
 * a sync to succeed again.
 */
#include "backend/backend_test.h"
#include "content/rules/player_levels.h"
#include "engine/resources/deployment.h"
#include "engine/time/clock.h"
#include "framework/storage/json_local_storage.h"

namespace tollimo {
namespace {

using testing::SizeIs;

// The two lists differ in "en" alone, so the file on disk shows which of them was downloaded last.
constexpr char kLevels[] = R"([{"lv":1,"xf":0,"xt":9,"en":42}])";
constexpr char kNewerLevels[] = R"([{"lv":1,"xf":0,"xt":9,"en":43}])";

class SyncTest : public BackendTest {
 protected:
  // Names are in the order of the requests, so a comparison checks the order of the queue as well
  // as its content.
  Texts Downloads() const {
    return Util::Select(backend.Payloads("/Data/Sync"),
                        [](const std::string& json) { return Json::Parse(json)["tp"].ToString(); });
  }
  std::optional<std::string> Stored(const std::string& name) const {
    return engine::ReadFile(DataFolder() / "jsons" / name);
  }
  // A document is stored as its list under its own name, without the rest of the reply around it.
  static std::string LevelsFile(const std::string& levels) { return R"({"levels":)" + levels + "}"; }
};

TEST_F(SyncTest, AFirstLaunchRegistersAndASecondOnlyUpdates) {
  Register();
  Restart();
  EXPECT_EQ(PlayerProfile::PlayerId(), "p1");
  EXPECT_EQ(PlayerProfile::FullName(), "Guest#3");
  EXPECT_TRUE(Storage().ValidateStorage());

  EXPECT_TRUE(Sync());
  // The counts take in everything since the test began, the first launch included.
  EXPECT_THAT(backend.Payloads("/Player/Register"), SizeIs(1));
  EXPECT_THAT(backend.Payloads("/Player/Update"), SizeIs(2));
  EXPECT_EQ(backend.Payloads("/Data/Status"), Texts(2, R"({"aid":"tollimo","av":"6.0","api":"1.0"})"));
  EXPECT_EQ(Downloads(), Texts{});
}

TEST_F(SyncTest, AChangedDocumentIsDownloadedOnceAndTakesEffect) {
  // Were the energy 42 from the start, the last check would pass without any download.
  ASSERT_NE(PlayerProfile::MaxEnergy(), 42);
  backend.SetDocument("levels", kLevels);
  EXPECT_TRUE(Sync());
  // The second sync finds nothing new. A repeated download would make the list below two entries
  // long.
  EXPECT_TRUE(Sync());

  EXPECT_EQ(backend.Payloads("/Data/Sync"),
            Texts{"{" + Common() + R"(,"_id":"p1","si":null,"lbl":"1.0","tp":"levels","lc":"en-us"})"});
  EXPECT_EQ(Stored("levels"), LevelsFile(kLevels));
  PlayerLevelManager::Instance().Refresh();
  EXPECT_EQ(PlayerProfile::MaxEnergy(), 42);
}

TEST_F(SyncTest, ANewerVersionIsAnnounced) {
  Texts announced;
  TollimoApi::OnNewVersionAvailable.Add(
      [&](const std::string& text, const std::string& image) { announced.push_back(text + "|" + image); });
  Register();
  Sync();
  AwaitRequests("/Status/UpgradeInfo", 1);

  backend.SetLatestVersion("6.1");
  Sync();
  ASSERT_TRUE(AwaitReally([] { return TollimoApi::IsNewVersionAvailable; }));
  TollimoApi::VersionCheck();
  ASSERT_TRUE(AwaitReally([&] { return announced.back() == "|"; }));
  // Text and image are joined by "|", so a bare "|" is an announcement with both empty. It has to
  // come after the real one.
  EXPECT_EQ(announced, (Texts{"New rooms!|new.png", "|"}));
  EXPECT_EQ(backend.Server().Requests("/Status/UpgradeInfo").at(0).query.at("pub"), "marbo");
}

TEST_F(SyncTest, WithoutAStatusEveryDocumentIsQueuedAndTheFirstFailureEndsTheSync) {
  backend.Server().Answer("/Data/Status", "", 500);
  // A null in place of the list makes this download fail, the third in the queue. What came before
  // it stays stored.
  backend.SetDocument("levels", "null");
  EXPECT_FALSE(Sync());
  EXPECT_EQ(Downloads(), (Texts{"gameelement", "spinrewards", "levels"}));
  EXPECT_TRUE(Stored("spinrewards"));
  EXPECT_FALSE(Stored("levels"));
}

TEST_F(SyncTest, ABrokenBackendLeavesTheSaveAndTheDocumentsWholeAndTheNextSyncWorks) {
  backend.SetDocument("levels", kLevels);
  Register();
  const auto save = engine::ReadFile(JSONLocalStorage::FilePath());
  // Leaves a change waiting, so that the syncs below have a document to fetch and could replace
  // the stored one.
  backend.SetDocument("levels", kNewerLevels);

  // From bad statuses through JSON cut short and members of the wrong type to 100000 open
  // brackets, which test the parser's depth.
  const LoopbackServer::Reply replies[] = {
      {"", 403},
      {R"({"result": {"levels": []}})", 500},
      {R"({"result": {"levels": [{"lv")"},
      {R"({"error": true, "result": {"levels": [], "updated": true, "player": {}}})"},
      {R"({"result": {"levels": null, "updated": "true", "player": {}}})"},
      {R"({"result": {"levels": "text", "updated": true, "player": 7, "upg": {"su": 7}}})"},
      {R"({"result": [], "msg": 7})"},
      {std::string(100000, '[')},
  };
  const auto expectNoHarm = [&] {
    EXPECT_FALSE(Sync());
    EXPECT_EQ(Stored("levels"), LevelsFile(kLevels));
    // The whole text of the save is compared, so a failed sync may not change even one byte of it.
    EXPECT_EQ(engine::ReadFile(JSONLocalStorage::FilePath()), save);
  };
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.body.substr(0, 80));
    // /Data/Status keeps its good answer and still reports the change in levels.
    for (const char* path : {"/Player/Update", "/Data/Sync", "/Status/UpgradeInfo"})
      backend.Server().Answer(path, reply.body, reply.status);
    expectNoHarm();
  }
  for (const std::string& address : {LoopbackServer().Url(), std::string()}) {
    SCOPED_TRACE("nobody at " + address);
    engine::Deployment::Overlay(R"({"backend_url": ")" + address + R"("})");
    expectNoHarm();
  }

  // The last address was empty, so Recover() has to restore the address as well as the answers.
  backend.Recover();
  EXPECT_TRUE(Sync());
  EXPECT_EQ(Stored("levels"), LevelsFile(kNewerLevels));
}

TEST_F(SyncTest, ASilentStatusIsGivenUpAfterTwentySecondsAndHoldsOffOtherSyncs) {
  backend.Server().NeverAnswer("/Data/Status");
  Texts reports;
  TollimoApi::SyncData([&](bool status) { reports.push_back(status ? "succeeded" : "failed"); });
  AwaitRequests("/Data/Status", 1);
  // Comes while the first sync is still open. Its callback is not called, so "second" must not
  // turn up in the reports.
  TollimoApi::SyncData([&](bool) { reports.push_back("second"); });
  RunFor(15);
  EXPECT_EQ(reports, Texts{});
  // 15 and 6 make 21 seconds, just past the limit of 20.
  RunFor(6);
  EXPECT_EQ(reports, Texts{"failed"});

  backend.Recover();
  EXPECT_TRUE(Sync());
}

TEST_F(SyncTest, ASilentRegistrationEndsWithTheRequestsOwnTimeOut) {
  backend.Server().NeverAnswer("/Player/Register");
  TollimoApi::SyncData();
  AwaitRequests("/Player/Register", 1);
  ASSERT_TRUE(RunUntil([] { return !TollimoApi::IsRegistering(); }, 90));
  // The sync goes on to the status although the registration failed.
  AwaitRequests("/Data/Status", 1);
  EXPECT_FALSE(TollimoApi::IsRegistered());
}

TEST_F(SyncTest, NothingIsWrittenOutsideTheDocumentsFolder) {
  backend.SetDocument("../escaped", "[]");
  // Starts as true, so that a false can only come from the callback.
  bool stored = true;
  Finish(TollimoApi::DataSync("../escaped", "", [&](bool status) { stored = status; }));
  EXPECT_FALSE(stored);
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "escaped"));
}

TEST_F(SyncTest, ADocumentThatCannotBeWrittenIsAFailedDownload) {
  // With a file where the folder belongs, nothing can be created below that path.
  ASSERT_TRUE(engine::ReplaceFile(DataFolder() / "jsons", "a file in the folder's place"));
  backend.SetDocument("levels", kLevels);
  EXPECT_FALSE(Sync());
}

}  // namespace
}  // namespace tollimo
