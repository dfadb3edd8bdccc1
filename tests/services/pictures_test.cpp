/*
 * Tests two picture loaders against a server inside the test and the files they cache. The
 * downloader passes a texture or null to its callback, noted here as a width; the image loader
 * puts the picture on a sprite and reports success. Tests wait for a condition when the server
 * must answer, and use RunFor where time has to pass.
 */
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "framework/storage/local_storage.h"
#include "framework/util/text.h"
#include "services/pictures/facebook_picture_downloader.h"
#include "services/pictures/image_downloader.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tollimo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Downloader = FacebookPictureDownloader;

class Pictures : public EngineTest {
 protected:
  Pictures() {
    // A cached file is read back by an address, in which these characters mean something else.
    engine::Resources::SetDataFolder(DataFolder() / "50% of #1");
    server.Answer("/good", engine::Image::Blank(40, 20).EncodePng());
    server.Answer("/junk", "<html>");
    server.NeverAnswer("/silent");
    loader.ImageTexture = loader.object().Add<engine::Sprite>();
  }

  /// Notes the width of what arrives, 0 for nothing.
  void Download(const std::string& path) {
    Downloader::DownloadPictureFromURL(server.Url(path), [this](std::shared_ptr<engine::Texture> texture) {
      widths.push_back(texture ? texture->size.x : 0);
    });
  }

  // The count is the total since the test began and must match exactly, so one answer too many
  // fails as well.
  bool AwaitAnswers(std::size_t count) {
    return AwaitReally([&] { return widths.size() == count; });
  }

  bool Load(const std::string& path) {
    // Empty while the load is under way, which tells waiting from a failure.
    std::optional<bool> shown;
    loader.LoadImage(server.Url(path), [&](bool success) { shown = success; });
    EXPECT_TRUE(AwaitReally([&] { return shown.has_value(); }));
    return shown.value_or(false);
  }

  // A cached file is named by the SHA-1 of its full address. The tests look for the downloader's
  // files in "fbcache" and the image loader's under the empty name.
  fs::path File(const std::string& folder, const std::string& path) {
    return Downloader::CacheFolder(folder) / Util::SHA1Encode(server.Url(path));
  }

  LoopbackServer server;
  std::vector<float> widths;
  ImageDownloader& loader = engine::Scene::Interface().AddChild("Picture").Add<ImageDownloader>();
};

TEST_F(Pictures, OneDownloadServesTheLatestCallerAndThenTheCacheDoes) {
  Download("/good");
  // Asked while the first request is still under way, this call shares it, and only one callback
  // runs.
  Download("/good");
  ASSERT_TRUE(AwaitAnswers(1));
  Download("/good");
  ASSERT_TRUE(AwaitAnswers(2));
  Download("/missing");
  ASSERT_TRUE(AwaitAnswers(3));
  engine::Deployment::Overlay(R"({"online": false})");
  // Offline even a cached picture is refused, and the 0 is noted before the call returns.
  Download("/good");
  EXPECT_THAT(widths, ElementsAre(40, 40, 0, 0));
  EXPECT_EQ(server.Requests("/good").size(), 1u);

  fs::create_directory(Downloader::CacheFolder() / "kept");
  Downloader::ClearFBCache("fbcache");
  Downloader::ClearFBCache("absent");
  EXPECT_FALSE(Downloader::IsPictureAlreadyDownloaded(server.Url("/good")));
  EXPECT_TRUE(fs::exists(Downloader::CacheFolder() / "kept"));
  EXPECT_GE(LocalStorage::Instance().GetInt("fb_cache_cleared_timestamp"), kStartUtc);
}

TEST_F(Pictures, ADamagedProfilePictureIsDroppedAndFetchedAfresh) {
  engine::ReplaceFile(File("fbcache", "/good"), "damaged");
  // This call only removes the damaged file and does not answer, not even with null; the picture
  // comes with the next call.
  Download("/good");
  ASSERT_TRUE(AwaitReally([&] { return !fs::exists(File("fbcache", "/good")); }));
  EXPECT_TRUE(widths.empty());
  Download("/good");
  ASSERT_TRUE(AwaitAnswers(1));
  EXPECT_THAT(widths, ElementsAre(40));
}

TEST_F(Pictures, ASilentServerIsGivenUpAndCanBeAskedAgain) {
  Download("/silent");
  ASSERT_TRUE(AwaitReally([&] { return !server.Requests("/silent").empty(); }));
  // At 65 the download is still waiting; by 65 + 36 = 101 it has been given up and its caller
  // told, which is the 0 below.
  RunFor(65);
  EXPECT_TRUE(widths.empty());
  RunFor(36);
  server.Answer("/silent", engine::Image::Blank(8, 8).EncodePng());
  Download("/silent");
  ASSERT_TRUE(AwaitAnswers(2));
  EXPECT_THAT(widths, ElementsAre(0, 8));
}

TEST_F(Pictures, TheImageLoaderShowsAndCachesOnlyRealPictures) {
  // "/good" fails in the loop because of this file, which is dropped without asking the server.
  // The load after the loop makes the one request counted below.
  engine::ReplaceFile(File("", "/good"), "damaged");
  for (const char* path : {"/junk", "/missing", "/good"}) {
    EXPECT_FALSE(Load(path) || fs::exists(File("", path)) || loader.ImageTexture->GetTexture()) << path;
  }
  EXPECT_TRUE(Load("/good"));
  EXPECT_EQ(loader.ImageTexture->size, engine::Vec2(40, 20));

  // To fit 10 by 10, the 40 by 20 picture is divided by 4, the larger ratio, and becomes 10 by 5.
  loader.ImageTexture->fit = engine::Vec2(10, 10);
  EXPECT_TRUE(Load("/good"));
  EXPECT_EQ(loader.ImageTexture->size, engine::Vec2(10, 5));
  EXPECT_EQ(server.Requests("/good").size(), 1u);

  engine::Deployment::Overlay(R"({"online": false})");
  EXPECT_FALSE(Load("/good"));
}

TEST_F(Pictures, HidingTheImageLoaderAbandonsItsLoad) {
  loader.LoadImage(server.Url("/good"), [](bool) { ADD_FAILURE(); });
  RunFrames();
  loader.Hide();
  // Fetching the same address by the other loader gives the abandoned load time to arrive. It
  // caches in another folder, so it cannot upset the check below.
  Download("/good");
  ASSERT_TRUE(AwaitAnswers(1));
  RunFor(1);
  EXPECT_FALSE(fs::exists(File("", "/good")) || loader.ImageTexture->GetTexture());
}

}  // namespace
}  // namespace tollimo
