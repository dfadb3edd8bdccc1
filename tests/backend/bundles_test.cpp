/*
 * Downloads bundles from a test server and checks what is loaded, cached, refused and retried.
 * Fetch() makes a single attempt straight through the downloader; tests of retries and order go
 * through VeskAssetManager, which repeats attempts, calls note on arrival and raises
 * OnAssetDownloadFailed on giving up. Server replies are awaited with AwaitReally, while RunFor
 * and RunUntil cover the long waits between attempts.
 */
#include "backend/bundles/vesk_asset_downloader.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "support/asset_server.h"
#include "support/engine_test.h"

namespace tollimo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bundles : public EngineTest {
 protected:
  Bundles() {
    VeskAssetManager::OnAssetDownloadFailed.Add(
        [this](const AssetEntry& entry) { failed.push_back(entry->AssetID()); });
  }

  static void SetOnline(bool online) {
    engine::Deployment::Overlay(online ? R"({"online": true})" : R"({"online": false})");
  }
  AssetEntry Publish(const std::string& name) { return server.Publish(name, {"sun"}, archive); }
  /// One attempt. Whether it brought the bundle.
  static bool Fetch(const AssetEntry& entry) {
    // Drops what an earlier fetch left, so that the DownloadedAsset tested at the end belongs to
    // this attempt.
    entry->UnloadAssetBundle(true);
    bool reported = false;
    VeskAssetDownloader::DownloadAsset(entry, [&](const AssetEntry&) { reported = true; });
    EXPECT_TRUE(AwaitReally([&] { return reported; }));
    return entry->DownloadedAsset != nullptr;
  }

  AssetServer server;
  const std::string archive =
      AssetServer::Zip({{"sun.png", AssetServer::Png(0xFFFF00)}, {"torn.png", "not a picture"}});
  std::vector<std::string> arrived, failed;
  const AssetCallback note = [this](const AssetEntry& entry) { arrived.push_back(entry->AssetID()); };
};

TEST_F(Bundles, LoadsTheListedAssetsThatCanBeReadAndAreOfItsType) {
  // Of the four names, torn cannot be read, moon is not in the archive and the second sun is a
  // repeat, which leaves one asset. The bundle counts as fetched all the same.
  const AssetEntry pictures = server.Publish("pictures", {"sun", "torn", "moon", "sun"}, archive);
  ASSERT_TRUE(Fetch(pictures));
  EXPECT_EQ(pictures->dictAssets.size(), 1u);
  EXPECT_FALSE(pictures->Load<engine::Model>("sun"));
  pictures->UnloadAssetBundle(false);
  EXPECT_TRUE(pictures->Load<engine::Picture>("sun"));

  const AssetEntry clips = server.Publish("clips", {"sun"}, archive, "clip");
  ASSERT_TRUE(Fetch(clips));
  EXPECT_TRUE(clips->dictAssets.empty());
  // A feature lists names as published, repeats and unloadable ones included: four from pictures
  // and one from clips.
  EXPECT_THAT(VeskAssetManager::GetAssetsForFeature("extras"), ElementsAre("sun", "torn", "moon", "sun", "sun"));
}

TEST_F(Bundles, TheCacheServesASoundCopyOfTheSameVersionAlsoOffline) {
  const AssetEntry entry = Publish("a");
  ASSERT_TRUE(Fetch(entry));
  SetOnline(false);
  EXPECT_TRUE(Fetch(entry));
  // The cached copy belongs to the earlier version, so offline there is nothing to serve. Back
  // online this version costs the second request, and the spoiled copy of it causes the third.
  entry->Set("v", 2);
  EXPECT_FALSE(Fetch(entry));
  EXPECT_EQ(server.TimesAsked("a"), 1);

  SetOnline(true);
  EXPECT_TRUE(Fetch(entry));
  engine::ReplaceFile(engine::BundleCache::PathOf(server.Url(server.PathOf("a")), 2), "rotten");
  EXPECT_TRUE(Fetch(entry));
  EXPECT_EQ(server.TimesAsked("a"), 3);
}

TEST_F(Bundles, ABadArchiveIsRefusedAndNeverCached) {
  std::string flipped = archive;
  flipped[45] ^= 0xFF;
  const std::pair<std::string, const char*> cases[] = {
      {"", "Bad archive"},
      {archive.substr(0, archive.size() / 2), "Bad archive"},
      {flipped, "Bad archive"},
      {AssetServer::Zip({{"sun.png", "x"}, {"../x", "x"}}), "leads out"},
      {AssetServer::Zip({{"/tmp/x", "x"}}), "leads out"},
  };
  for (const auto& [bytes, why] : cases) {
    const AssetEntry entry = server.Publish("bad", {"sun"}, bytes);
    EXPECT_FALSE(Fetch(entry));
    EXPECT_THAT(entry->DownloadError, HasSubstr(why));
  }
  const AssetEntry entry = Publish("other");
  entry->Set("cs", 1);
  EXPECT_FALSE(Fetch(entry));
  EXPECT_EQ(entry->DownloadError, "CRC Mismatch");
  // Archives are checked before they are stored, so after six refusals not even the folder exists.
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "bundles"));
}

TEST_F(Bundles, TriesTenTimesUnlessTheServerForbidsIt) {
  VeskAssetManager::Instance().IntervalForRetryDownload = 0;
  for (const char* name : {"forbidden", "broken", "fine"}) Publish(name);
  // A 403 is final and asked for once, while a 500 is repeated up to ten requests, without a pause
  // because the interval is 0.
  server.Answer(server.PathOf("forbidden"), "", 403);
  server.Answer(server.PathOf("broken"), "", 500);
  VeskAssetManager::DownloadAllAssets(note, false);
  ASSERT_TRUE(AwaitReally([&] { return failed.size() + arrived.size() == 3; }));
  EXPECT_THAT(arrived, ElementsAre("fine"));
  EXPECT_EQ(server.TimesAsked("forbidden"), 1);
  EXPECT_EQ(server.TimesAsked("broken"), 10);
}

TEST_F(Bundles, OfflineItRetriesEveryFiveSecondsWithoutEnd) {
  const AssetEntry entry = Publish("a");
  SetOnline(false);
  VeskAssetManager::DownloadAsset(entry, note);
  // One attempt at once and one every 5 seconds up to 60 make 13, more than the ten that end an
  // online download, and still no failure is reported. The next falls at 65, within the 4 seconds
  // run below.
  RunFor(62);
  EXPECT_EQ(entry->DownloadAttempt, 13);
  SetOnline(true);
  RunFor(4);
  EXPECT_TRUE(AwaitReally([&] { return !arrived.empty(); }));
  EXPECT_TRUE(failed.empty());
}

TEST_F(Bundles, AStalledDownloadIsGivenUpAfterAHundredSecondsAndTriedAgain) {
  const AssetEntry entry = Publish("a");
  server.NeverAnswer(server.PathOf("a"));
  VeskAssetManager::DownloadAsset(entry, note);
  ASSERT_TRUE(AwaitReally([&] { return server.TimesAsked("a") == 1; }));
  EXPECT_FALSE(RunUntil([&] { return !entry->DownloadError.empty(); }, 70));
  // Set before the second attempt, so that one succeeds. Giving up at 100 seconds and waiting 5
  // more comes to 105, inside the 70 and 40 seconds allowed.
  server.Answer(server.PathOf("a"), archive);
  ASSERT_TRUE(RunUntil([&] { return entry->DownloadAttempt == 2; }, 40));
  EXPECT_TRUE(AwaitReally([&] { return !arrived.empty(); }));
}

TEST_F(Bundles, ASecondRequestTakesOverTheDownloadUnderWay) {
  const AssetEntry entry = Publish("a");
  VeskAssetDownloader::DownloadAsset(entry, note);
  // The second request replaces the callback too: note is not called, and the server is still
  // asked just once.
  EXPECT_TRUE(Fetch(entry));
  EXPECT_TRUE(arrived.empty());
  EXPECT_EQ(server.TimesAsked("a"), 1);
}

TEST_F(Bundles, OneByOneTheyArriveInOrderUpToTheFirstFailure) {
  for (const char* name : {"a", "b", "c", "d"}) Publish(name);
  // A 403 brings the failure without retries, and d, next in line, is not attempted.
  server.Answer(server.PathOf("c"), "", 403);
  VeskAssetManager::DownloadAllAssets(note, true);
  ASSERT_TRUE(AwaitReally([&] { return !failed.empty(); }));
  EXPECT_THAT(arrived, ElementsAre("a", "b"));
  EXPECT_EQ(VeskAssetManager::GetAssetModelByBundleName("d")->DownloadAttempt, 0);
}

}  // namespace
}  // namespace tollimo
