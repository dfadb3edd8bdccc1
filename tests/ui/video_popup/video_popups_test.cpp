/*
 * Follows rewarded videos from the popup that offers them to the refill or coins they pay. A
 * simulated ad network plays the video; meanwhile the game's audio is paused and the character
 * stops listening, and both must come back however the video ends. Tests launch with one network
 * and an almost empty battery, watch or skip, and then compare the balances, the messages and the
 * reported results.
 */
#include "character/character_test.h"
#include "engine/audio/audio.h"
#include "engine/resources/deployment.h"
#include "engine/ui/button.h"
#include "platform/desktop/ad_simulator.h"
#include "services/ads/ad_manager.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/video_popup/less_coin_popup.h"
#include "ui/video_popup/low_energy_popup_script.h"

namespace tollimo {
namespace {

using pilot::Tap;
using pilot::Visible;
using pilot::Wait;
using Report = std::pair<bool, PurchaseStatus>;

class Videos : public CharacterTest {
 protected:
  void LaunchWith(const std::string& network) {
    // The settings must be in place before Launch(), and the refresh gets a video ready for the
    // network named there.
    Sync("adsettings", R"({"adt": "Video", "grp": 1, "isact": true, "prov": ")" + network + "\"}");
    Launch();
    AdManager::Video().Refresh();
    PlayerProfile::SetEnergy(3);
    PlayerProfile::SetCoins(0);
    Wait(0.1);
  }
  static PopupManager& Popups() { return *PopupManager::Instance; }
  static bool IsAwake() { return !engine::Audio::IsPaused() && Boy().IsListenerOn; }
  // Call it right after a video was started. It first checks that the game is asleep, then skips
  // or waits out the video and checks that the game is awake again.
  static void EndVideo(bool watched) {
    Wait(1);
    EXPECT_TRUE(engine::Audio::IsPaused() && !Boy().IsListenerOn);
    if (!watched) Tap("SkipAdButton");
    Wait(watched ? 4.5 : 0.5);
    EXPECT_TRUE(IsAwake());
  }
  static void Dismiss(const std::string& title) {
    EXPECT_EQ(pilot::Text("DialogTitle"), title);
    Tap("DialogButton0");
  }
  PopupManager::PurchaseCallback Record() {
    // The callback writes into the fixture and may run long after this call returns, so it must
    // not outlive the test.
    return [this](bool ended, PurchaseStatus status) { reports.emplace_back(ended, status); };
  }

  std::vector<Report> reports;
};

class VideosOf : public Videos, public testing::WithParamInterface<std::string> {};

TEST_P(VideosOf, WakeTheGameWhetherWatchedOrSkipped) {
  LaunchWith(GetParam());
  PlayerProfile::SetHasGoldenBattery(true);
  for (const bool watched : {true, false}) {
    PlayerProfile::SetEnergy(3);
    Popups().ShowLowEnergyPopup("Test");
    EXPECT_EQ(pilot::Picture("VideoPopup/BarSprite"), "Energy icon_Gold filler strip");
    Wait(0.4);
    Tap("VideoPopup/PlayButton");
    EndVideo(watched);
    EXPECT_EQ(PlayerProfile::Energy(), watched ? PlayerProfile::MaxEnergy() : 3);
  }
  // Two videos ran, but only the one watched to the end counts as a refill and names its network.
  ASSERT_EQ(published[Messages::LowEnergyFillSuccess].size(), 1u);
  EXPECT_EQ(published[Messages::LowEnergyFillSuccess][0]["PROV"].ToString(), GetParam());
  EXPECT_EQ(PlayerProfile::VideoRefillCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, VideosOf, testing::Values("adc", "engineads", "pokkt", "appnext"));

TEST_F(Videos, TheCoinOfferPaysWhatIsMissingButAtLeastItsMinimum) {
  LaunchWith("adc");
  // The minimum is 25: 5 missing coins still pay 25, while 80 pay 80. A skipped video pays nothing
  // and leaves the dialog that is dismissed after the loop.
  for (const auto& [missing, watched, paid] : {std::tuple{5, true, 25}, {80, true, 80}, {80, false, 0}}) {
    PlayerProfile::SetCoins(0);
    GameSceneManager::Instance->ShowVideoForCoins(missing, Record());
    Wait(0.5);
    Tap("AlertPopup/PositiveButton");
    EndVideo(watched);
    EXPECT_EQ(PlayerProfile::Coins(), paid);
  }
  Dismiss("Coin Refill");

  engine::Deployment::Overlay(R"({"online": false})");
  GameSceneManager::Instance->ShowVideoForCoins(5, Record());
  Wait(0.5);
  Tap("AlertPopup/NegativeButton");
  EXPECT_FALSE(Visible("AlertPopup"));
  EXPECT_EQ(published[Messages::LessCoinClosed].at(0)["VID_AVAIL"].Serialize(), "false");
  // The first value tells whether a video ran, the second how it ended. A skipped video therefore
  // gives true with Cancelled, and an offer closed without a video gives false with Cancelled.
  EXPECT_THAT(reports,
              testing::ElementsAre(Report{true, PurchaseStatus::Success}, Report{true, PurchaseStatus::Success},
                                   Report{true, PurchaseStatus::Cancelled}, Report{false, PurchaseStatus::Cancelled}));
}

TEST_F(Videos, AShortCircuitedEnergyOfferStartsTheVideoUnseen) {
  // With "sckt" set, the popup is passed over and the video starts at once, so EndVideo() follows
  // without any tap.
  Sync("videosettings", R"({"type": "energy", "sckt": true, "iscust": true})");
  LaunchWith("adc");
  Popups().ShowLowEnergyPopup("Test");
  EXPECT_FALSE(Visible("VideoPopup"));
  EndVideo(false);
  Dismiss("Energy Refill");
  EXPECT_EQ(PlayerProfile::LadooVideoRefillFail(), 1);
}

TEST_F(Videos, TheBatteryStartsOverWhenItIsShownAgain) {
  Launch();
  Popups().ShowCustomVideoPopup("Title", "", false, {});
  // Were the first run merely continued, the second would stand at 2.2 seconds after its first one
  // and already show the icon. Starting over, it shows nothing at 1 second and the icon by 1.8.
  Wait(1.2);
  Popups().HideCustomVideoPopup();
  Popups().ShowCustomVideoPopup("Title", "", false, {});
  Wait(1);
  EXPECT_FALSE(Visible("VideoPopup/PlayIcon"));
  EXPECT_EQ(pilot::Find("VideoPopup/TVSprite")->alpha, 0.5f);
  Wait(0.8);
  EXPECT_TRUE(Visible("VideoPopup/PlayIcon"));
}

TEST_F(Videos, TheLowEnergyPopupRefillsForLadoosThatThePlayerHas) {
  LaunchWith("adc");
  LowEnergyPopupScript& popup = *Popups().LowEnergyPopup;
  // One ladoo short, the button leads to the parental gate and the energy stays at 3.
  PlayerProfile::SetLadoos(popup.RequiredLadoos - 1);
  popup.Show();
  Wait(0.5);
  Tap("LadooButton");
  EXPECT_TRUE(Visible("ParentalGate"));
  EXPECT_EQ(PlayerProfile::Energy(), 3);
  pilot::Back();

  // One below the price plus 2 is one above it, so exactly 1 ladoo is left after paying.
  PlayerProfile::UpdateLadoos(2);
  Tap("LadooButton");
  EXPECT_EQ(PlayerProfile::Ladoos(), 1);
  EXPECT_EQ(PlayerProfile::Energy(), PlayerProfile::MaxEnergy());
  EXPECT_THAT(achievements, testing::ElementsAre(GameConfig::AchievementsEnergyRefillId()));
  EXPECT_FALSE(Popups().IsShowingLowEnergyPopup());
}

TEST_F(Videos, TheLowEnergyPopupWakesTheGameIfTheNetworkIsSlowAndStillRefills) {
  // Plays nothing and keeps the callback, so that the test itself decides when the video ends.
  struct EndlessAd final : platform::ad_simulator::Screen {
    std::function<void(bool)> end;
    void Play(platform::ad_simulator::Kind, std::function<void(bool)> done) override { end = std::move(done); }
  } ad;
  LaunchWith("adc");
  platform::ad_simulator::Install(&ad);
  Popups().LowEnergyPopup->Show();
  Wait(0.5);
  Tap("LowEnergyPopup/VideoAdButton");
  // A second press during the video must not start another; the count of started videos at the end
  // is still 1.
  Popups().LowEnergyPopup->VideoButtonTapped();
  // The game stays asleep for 26 seconds and has given up waiting by 27.5.
  Wait(26);
  EXPECT_TRUE(engine::Audio::IsPaused());
  Wait(1.5);
  EXPECT_TRUE(IsAwake());
  // The result arrives after the game has woken by itself, and the player still gets the energy.
  ad.end(true);
  Wait(0.1);
  // The ad object is local, so it has to be taken out before the test returns.
  platform::ad_simulator::Install(nullptr);
  EXPECT_EQ(PlayerProfile::Energy(), PlayerProfile::MaxEnergy());
  EXPECT_EQ(PlayerProfile::VideoStarted(), 1);
}

TEST_F(Videos, TheLessCoinPopupPlaysAtOnceAndPaysAtLeastAHundredOrWaitsOffline) {
  LaunchWith("adc");
  // The minimum here is 100: 40 missing coins pay 100, while 250 pay 250.
  for (const auto& [missing, watched, paid] : {std::tuple{40, true, 100}, {250, true, 250}, {40, false, 0}}) {
    PlayerProfile::SetCoins(0);
    Popups().ShowLowCoinVideoPopup(missing, Record());
    EndVideo(watched);
    EXPECT_EQ(PlayerProfile::Coins(), paid);
  }
  Dismiss("Coin Refill");
  // A skipped video is reported as Failure by this popup, where the coin offer reports Cancelled.
  EXPECT_EQ(reports.back(), Report(true, PurchaseStatus::Failure));

  engine::Deployment::Overlay(R"({"online": false})");
  Popups().ShowLowCoinVideoPopup(1, Record());
  Wait(0.5);
  Dismiss("Alert");
  EXPECT_EQ(pilot::Text("MsgLabel"), "You need 1 more Coin.\n Get Free Coins");
  EXPECT_FALSE(Popups().LessCoinPopupPanel->VideoAdButton->Enabled());
  Tap("LessCoinPopupPanel/CloseButton");
  EXPECT_EQ(reports.back(), Report(false, PurchaseStatus::Cancelled));
  // Three videos and one closed popup make four reports, so none was sent twice.
  EXPECT_EQ(reports.size(), 4u);
}

}  // namespace
}  // namespace tollimo
