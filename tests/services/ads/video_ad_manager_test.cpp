/*
 * Tests the older video ad manager with fake networks, and the receiver that turns native messages
 * into callbacks. The manager is static and makes its networks from a table of factories keyed by
 * name, so a test first registers its fakes there. An ad ends only when the test says so, which
 * lets it end twice or not at all.
 */
#include "services/ads/legacy/video_ad_manager.h"

#include "platform/native_messages.h"
#include "services/ads/legacy/vesk_android_native_callback_manager.h"
#include "support/engine_test.h"

namespace tollimo::video_ads {
namespace {

// Does nothing by itself: it counts refreshes and keeps the callback of a show until a test fires
// it. A test sets `ready` by hand, as no video is ever loaded.
struct FakeNetwork final : IVideoAdProvider {
  std::string name;
  bool initialized = false, ready = false;
  int refreshes = 0;

  std::string ProviderName() const override { return name; }
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return initialized; }
  bool IsReady() const override { return ready; }
  void Initialize(const JsonObject&) override { initialized = true; }
  void Refresh() override { ++refreshes; }
  void ShowAd(const JsonObject&, Callback callback) override { _OnAdEndCallback = std::move(callback); }
};

class OlderVideoAds : public EngineTest {
 protected:
  // The factory holds a shared pointer to the fake and hands out that same object each time. This
  // keeps the returned reference valid for as long as the factory stays in the table.
  static FakeNetwork& Register(const std::string& name) {
    const auto network = std::make_shared<FakeNetwork>();
    network->name = name;
    VideoAdManager::AD_PROVIDERS[name] = [network] { return network; };
    return *network;
  }
};

TEST_F(OlderVideoAds, ANameWithoutAFactoryIsNoProviderAndAShowCallsBackOnce) {
  FakeNetwork& pokkt = Register(Providers::Pokkt);
  // The network is registered but has no video yet, so the show is refused.
  EXPECT_FALSE(VideoAdManager::Show({}));
  // Of the names the manager knows, only the one with a factory becomes a provider.
  ASSERT_EQ(VideoAdManager::Providers().size(), 1u);
  EXPECT_FALSE(VideoAdManager::IsInitialized());

  pokkt.ready = true;
  int callbacks = 0, ends = 0;
  VideoAdManager::OnVideoAdEnded.Add([&] { ++ends; });
  ASSERT_TRUE(VideoAdManager::Show([&](bool completed) { callbacks += completed; }));
  // The network reports the end twice. The caller's callback runs for the first report only, while
  // the ended event and the count of watched videos follow both, giving 1, 2 and 2.
  pokkt.FireOnAdEnd(true);
  pokkt.FireOnAdEnd(true);
  EXPECT_TRUE(pokkt.initialized);
  EXPECT_EQ(VideoAdManager::LastWatchedProvider, "Pokkt");
  EXPECT_EQ(std::tuple(callbacks, ends, VideoAdManager::VideoAdsWatched), std::tuple(1, 2, 2));
}

TEST_F(OlderVideoAds, TheSecondNetworkIsRefreshedOnlyWhileTheFirstHasNoVideo) {
  FakeNetwork &first = Register(Providers::SeventyNine), &second = Register(Providers::Pokkt);
  VideoAdManager::Initialize();
  EXPECT_FALSE(VideoAdManager::Show({}));
  // A show that was refused must not leave a last watched provider behind.
  EXPECT_FALSE(VideoAdManager::LastWatchedProvider);
  first.ready = true;
  // The first network has a video now, so this call must not refresh the second, whose count stays
  // at 1.
  VideoAdManager::Refresh();
  EXPECT_EQ(std::pair(first.refreshes, second.refreshes), std::pair(1, 1));
}

TEST_F(OlderVideoAds, TheReceiverRunsTheCallbacksThatWereSetWhenItWasMade) {
  int finished = 0;
  // The callback has to be set before Initialize, since the receiver keeps what it finds when it
  // is made. AdClosed is set too late, and the second Initialize does not pick it up, so its
  // failure must never be raised.
  VeskAndroidNativeCallbackManager::AdFinished = [&] { ++finished; };
  VeskAndroidNativeCallbackManager::Initialize();
  VeskAndroidNativeCallbackManager::AdClosed = [] { ADD_FAILURE(); };
  VeskAndroidNativeCallbackManager::Initialize();
  using Text = platform::NativeMessages::Text;
  // Only the first of the four messages has an effect. The closed one finds no callback, and an
  // unknown text and a default-made Text are ignored.
  for (const Text& type : {Text("SeventyNineAdFinished"), Text("SeventyNineAdClosed"), Text("Other"), Text()}) {
    platform::NativeMessages::Send("VeskAndroidNativeCallbackManager", "OnMessage", type);
  }
  // Sent messages wait until a frame runs, so the count is read after this.
  RunFrames();
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace tollimo::video_ads
