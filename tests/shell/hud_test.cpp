/*
 * Works the counters, the settings fold-out, the sound switch, the gated links and the television
 * button as a player would, and reads what they show. Most tests launch the game and act through
 * pilot; the Ladoo count and the television are built by hand on the interface and stepped with
 * RunFor. Many checks depend on timing, as they look at a count or an animation part of the way
 * through or just after its end.
 */
#include "engine/audio/audio_source.h"
#include "engine/tween/tweeners.h"
#include "platform/desktop/desktop_device.h"
#include "profile/settings.h"
#include "shell/hud/settings_scene_manager.h"
#include "shell/shell_test.h"
#include "shell/sound/sound_manager.h"
#include "ui/buttons/open_link_on_click.h"
#include "ui/buttons/video_button.h"
#include "ui/counters/hud_script.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Scene;
using HudTest = ShellTest;

TEST_F(HudTest, CoinsCountToTheNewBalanceAndOnlySpendingIsHeard) {
  LaunchAtHome();
  PlayerProfile::UpdateCoins(100);
  pilot::Wait(0.5);
  // A count takes about a second, so after half of it 50 of the 100 coins are still to come. The
  // margin of 5 allows for the length of a frame.
  EXPECT_NEAR(std::stoi(pilot::Text("CoinLabel")), PlayerProfile::Coins() - 50, 5);
  EXPECT_NE(SoundManager::instance->CurrentClipName, SoundClips::Coins);

  // Spends while the gain is still being counted. The label must still end on the true balance
  // after 1.1 seconds.
  PlayerProfile::UpdateCoins(-50);
  EXPECT_EQ(SoundManager::instance->CurrentClipName, SoundClips::Coins);
  EXPECT_TRUE(Scene::Find("CoinSpentFX"));
  pilot::Wait(1.1);
  EXPECT_EQ(pilot::Text("CoinLabel"), std::to_string(PlayerProfile::Coins()));
}

TEST_F(HudTest, LadoosCountOnFromTheNumberShown) {
  PlayerProfile::Initialize();
  auto& label = look::Text(Scene::Interface(), "Ladoos", "");
  HUDScript::AddTo(label, HUDType::Ladoo);
  RunFrames();
  label.SetText("1000");
  // UpdateLadoos takes a change, so this sets the balance to 200. Counting down from the 1000 on
  // the label passes 600 half way; a count from the old balance would not.
  PlayerProfile::UpdateLadoos(200 - PlayerProfile::Ladoos());
  RunFor(0.5);
  EXPECT_NEAR(std::stoi(label.Text()), 600, 30);
}

TEST_F(HudTest, TheLadoosAreShownBesideTheCoinsAndFollowTheirBalance) {
  LaunchAtHome();
  EXPECT_TRUE(pilot::Visible("LadooLabel"));
  EXPECT_EQ(pilot::Text("LadooLabel"), std::to_string(PlayerProfile::Ladoos()));
  PlayerProfile::UpdateLadoos(20);
  pilot::Wait(1.1);
  EXPECT_EQ(pilot::Text("LadooLabel"), std::to_string(PlayerProfile::Ladoos()));
}

TEST_F(HudTest, TheSavedSoundSwitchHoldsFromLaunchAndTheButtonTurnsIt) {
  pilot::SkipFirstRun();
  // Stored before the launch, so the game has to pick the switch up as it starts.
  Settings::SetIsSoundFxOn(false);
  pilot::Launch();
  EXPECT_TRUE(SoundManager::instance->audiosource->mute);

  pilot::Tap("SettingsButton");
  pilot::Wait(0.4);
  EXPECT_TRUE(pilot::Visible("SoundOffImage"));
  pilot::Tap("SoundButton");
  EXPECT_FALSE(pilot::Visible("SoundOffImage"));
  EXPECT_FALSE(SoundManager::instance->audiosource->mute);
  EXPECT_TRUE(Settings::IsSoundFxOn());
}

TEST_F(HudTest, TheFoldOutClosesOnASecondTapAndOnARoomSwitch) {
  LaunchAtHome();
  const auto container = SettingsSceneManager::Instance->m_ButtonsContainer;
  pilot::Tap("SettingsButton");
  pilot::Tap("SettingsButton");
  pilot::Wait(0.4);
  EXPECT_FALSE(container->ActiveSelf());

  pilot::Tap("SettingsButton");
  pilot::Wait(0.4);
  // Proves that the fold-out is open, as the last check would also pass on one that never opened.
  ASSERT_TRUE(pilot::CanTap("GameSettingsButton"));
  pilot::Tap("KitchenButton");
  pilot::Wait(0.4);
  EXPECT_FALSE(container->ActiveSelf());
}

TEST_F(HudTest, TheSettingsScreenLiesBehindTheGate) {
  LaunchAtHome();
  Watch(Messages::HomeSettingsTap);
  pilot::Tap("SettingsButton");
  pilot::Wait(0.4);
  pilot::Tap("GameSettingsButton");
  // Leaving the gate with the back key must not count as passing it, so nothing is published yet.
  pilot::Back();
  EXPECT_FALSE(pilot::Visible("ParentalGate"));
  EXPECT_EQ(published[Messages::HomeSettingsTap], 0);

  pilot::Tap("GameSettingsButton");
  PassGate();
  EXPECT_EQ(published[Messages::HomeSettingsTap], 1);
}

TEST_F(HudTest, ALinkOpensOnlyBehindTheGate) {
  // Static, because a member function of a local class cannot use the automatic variables around
  // it.
  static std::vector<std::string> opened;
  struct Browser : platform::DesktopDevice {
    bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
  };
  platform::Device::Install(std::make_unique<Browser>());
  LaunchAtHome();
  engine::Object& top = look::Group(Scene::Interface(), "Top", look::depth::kPanels);
  auto& link = look::Hotspot(top, "Link", {}, {80, 80}).object().Add<OpenLinkOnClick>();
  // The link has no address yet, so the tap must not even bring up the gate.
  pilot::Tap("Link");
  EXPECT_FALSE(pilot::Visible("ParentalGate"));

  link.url = "https://tollimo.invalid/terms";
  pilot::Tap("Link");
  EXPECT_TRUE(opened.empty());
  PassGate();
  EXPECT_THAT(opened, testing::ElementsAre(link.url));
}

TEST_F(HudTest, TheTelevisionLightsUpAnewEachTimeItIsShown) {
  auto& screen = look::Picture(Scene::Interface(), "Television", "Ui_Television");
  screen.Hide();
  auto& button = screen.object().Add<VideoButton>();
  button.TVSprite = screen;
  button.tvTween = screen.object().Add<engine::TweenColor>();
  button.Icon = screen.object().AddChild("Icon");
  // The icon appears between 0.6 and 0.8 seconds after each showing. The second round fails if
  // hiding the screen does not start the sequence afresh.
  for (int showing = 0; showing < 2; ++showing) {
    screen.Show();
    RunFor(0.6);
    EXPECT_FALSE(button.Icon->ActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(button.Icon->ActiveSelf());
    screen.Hide();
  }
}

}  // namespace
}  // namespace tollimo
