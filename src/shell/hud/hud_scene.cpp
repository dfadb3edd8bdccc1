/*
 * Builds the display as a tree of objects and hands out handles to the parts that change later.
 * BuildHud first makes the HUD group and, under it, a Gauges group that carries the working
 * sliders of the level bar, the energy bar and the four needs. One function for each area then
 * adds its widgets. Handles leave by two ways: values to be refreshed go into Hud, while buttons
 * and objects to be shown or hidden are stored in GameSceneManager.
 */
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "framework/util/callback_guard.h"
#include "services/sharing/share_image.h"
#include "shell/game_scene_manager.h"
#include "shell/hud/hud.h"
#include "shell/hud/settings_scene_manager.h"
#include "shell/launch/splash_script.h"
#include "ui/buttons/playlist_button_script.h"
#include "ui/buttons/sound_button_script.h"
#include "ui/counters/hud_script.h"
#include "ui/look/look.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

using engine::Button;
using engine::Object;
using engine::Vec2;
using look::Tone;

// The height shared by the level, energy, coin and settings groups. The ladoos hang 32 below it
// and the skip button 4 below.
constexpr float kTop = 464;
constexpr float kLeft = -243, kRight = 243;
/// The places down each edge.
constexpr float kFirst = 330, kSecond = 230, kThird = 130;
// The need's filling is sized from the room knob too (0.9 of 84 is 75.6), so it follows when the
// knob changes.
constexpr float kRoomKnob = 84, kSideKnob = 78;

/// Keeps the number on the level's badge in step with the label that spells the level out.
class LevelNumber final : public engine::Component {
 public:
  // Only a handle is kept, and the label is read anew in each late frame, so code that changes the
  // level has to set just the spelled label.
  explicit LevelNumber(engine::Label& spelled) : _spelled(spelled) {}

 private:
  void OnLateFrame() override {
    // Takes what follows the last space: in "Level 12" the space is at 5, so the text from 6,
    // "12", is shown. Without a space rfind gives npos, which wraps to 0 when 1 is added, and the
    // whole text is shown.
    const std::string& text = _spelled->Text();
    object().Get<engine::Label>()->SetText(text.substr(text.rfind(' ') + 1));
  }

  engine::Handle<engine::Label> _spelled;
};

/// A bar whose slider is on the always active `gauges`, and whose picture goes with its parent.
engine::Slider& Gauge(Object& gauges, Object& parent, const std::string& name, Vec2 at, float width, Tone tone) {
  // look::Bar brings a slider of its own, which sits with the picture and would go inactive with
  // it. That one is switched off, and a second slider on `gauges` drives the same bar.
  engine::Slider& bar = look::Bar(parent, name + "Track", at, {width, 38}, tone);
  bar.SetEnabled(false);
  return gauges.AddChild(name).Add<engine::Slider>(bar.bar());
}

// Places inside the group count from the badge at its origin. The label must be made before the
// badge's number, since LevelNumber takes a reference to it.
void BuildLevelBar(Hud& hud, Object& top, Object& gauges) {
  Object& level = look::Group(top, "LevelBar", 0, {-246, kTop});
  hud.level = Gauge(gauges, level, "LevelSlider", {78, 0}, 128, Tone::Purple);
  hud.levelLabel = look::Text(level, "LevelLabel", "Level 1", {84, -1}, 21, {92, 26});
  Object& badge = look::Icon(level, "LevelBadge", "Ui_LevelBadge", {}, 76).object();
  look::Text(badge, "LevelNumber", "1", {0, 3}, 30, {40, 36}).object().Add<LevelNumber>(*hud.levelLabel);
  hud.avatar = look::Icon(level, "PlayerFBAvatar", "", {0, -66}, 48);
  hud.avatar->Hide();

  hud.playerName = look::Title(level, "PlayerName", "", {74, -32}, 17, {76, 22});
  look::Icon(level, "RewardCoin", "Coin_icon", {128, -32}, 22);
  hud.levelReward = look::Title(level, "LevelReward", "", {141, -32}, 17, {48, 22});
  // With the pivot at the left edge, 141 is where the text begins, so a longer reward grows to the
  // right, away from the coin.
  hud.levelReward->pivot.x = 0;
  hud.levelReward->align = engine::Align::Left;
}

// The row is tight. Taking each piece as centred on its place, the level bar ends at -246 + 78 +
// 64 = -104 and the energy icon begins at -96. The energy bar ends at 48 and the coin begins at
// 56. The coin plate ends at 198 and the settings knob begins at 208. Widening one piece means
// moving its neighbours.
void BuildTopRow(Hud& hud, Object& root, Object& gauges, GameSceneManager& manager) {
  Object& top = look::Group(root, "TopHUD");
  manager.TopHUD = top;
  BuildLevelBar(hud, top, gauges);

  Object& energy = look::Group(top, "EnergyBar", 0, {-70, kTop});
  manager.EnergyBar = energy;
  hud.energy = Gauge(gauges, energy, "EnergySlider", {62, 0}, 112, Tone::Green);
  hud.energyIcon = look::Icon(energy, "EnergyIcon", "Ui_Energy", {4, 0}, 60);
  auto& flash = look::Effect(energy, "EnergyFXObject", "EnergyFlash");
  flash.hide_when_done = true;
  hud.energyEffect = flash.object();

  Object& coins = look::Group(top, "Coins", 0, {84, kTop});
  // Made 44 high and about 129.7 wide, then scaled by 38/44, which brings it back to 112 by 38
  // with its drawn edges scaled down as well.
  look::Slab(coins, "Plate", "Kit_Track", {58, 0}, Vec2(112, 38) * (44.f / 38)).object().SetScale(38.f / 44);
  look::Icon(coins, "Coin", "Coin_icon", {}, 56);
  hud.coinLabel = look::Text(coins, "CoinLabel", "0", {67, -1}, 25, {76, 30});
  auto& spent = look::Effect(coins, "CoinSpentFX", "CoinsSpent");
  spent.hide_when_done = true;
  HUDScript::AddTo(*hud.coinLabel, HUDType::Coin).CoinSpentFX = spent.object();
  // 140 wide around 44, it reaches from -26 to 114, over the coin and its plate alike.
  manager.CoinStoreButton = look::Hotspot(coins, "CoinStoreButton", {44, 0}, {140, 72});

  // Ladoos buy themes, the sleep potion and offers, so the child sees them too: small, under the coins, in the line of
  // the player's name, where they cover nothing that a room puts below the top row.
  Object& ladoos = look::Group(top, "Ladoos", 0, {118, kTop - 32});
  look::Icon(ladoos, "Ladoo", "Laddoo_icon", {}, 30);
  auto& ladooLabel = look::Title(ladoos, "LadooLabel", "0", {17, 0}, 17, {60, 22});
  ladooLabel.pivot.x = 0;
  ladooLabel.align = engine::Align::Left;
  HUDScript::AddTo(ladooLabel, HUDType::Ladoo);
}

/// The picture may leave the device, so a grown-up must agree. Meanwhile the fold-out gets out of the picture.
void BindScreenshotButton(Button& button, SettingsSceneManager& settings) {
  // The sharing component sits on the same object as the settings, so the references that the
  // callbacks hold to the two last equally long.
  auto& camera = settings.object().Add<ShareImage>();
  button.OnClick.Add(&camera, [&camera, &settings] {
    settings.CloseSettings();
    PopupManager::Instance->ShowParentGate(CallbackGuard::VerifyCallback(&camera, [&camera](bool passed) {
      if (passed) camera.shareImage();
    }));
  });
}

// SettingsSceneManager uses its two buttons, the container and ButtonBG in OnStart without asking
// whether they are set, so all four must be filled in before it starts.
SettingsSceneManager& BuildSettingsFoldOut(Object& root, GameSceneManager& manager) {
  constexpr float kKnob = 72, kStep = 84;
  Object& corner = look::Group(root, "SettingsFoldOut", 100, {244, kTop});
  auto& settings = corner.Add<SettingsSceneManager>();
  Object& container = look::Group(corner, "ButtonsContainer");
  settings.m_ButtonsContainer = container;
  // The four knobs stand at -84, -168, -252 and -336. The ground is centred at -172 and 430 high,
  // so it reaches from 43 to -387 and takes in the knob at the origin too. A fifth button needs
  // another kStep here, half of it in the centre.
  auto& ground = look::Slab(container, "ButtonBG", "Kit_Bubble", {0, -2 * kStep - 4}, {86, 4 * kStep + 94});
  look::Blocker(ground.object(), ground.size);
  settings.ButtonBG = ground.object();

  auto& sound = corner.Add<SoundButtonScript>();
  sound.m_SoundButton = look::RoundButton(container, "SoundButton", "Ui_SoundOn", {0, -kStep}, kKnob);
  // As wide as the knob itself, so that it covers the button's usual face when shown.
  Object& off = look::Icon(sound.m_SoundButton->object(), "SoundOffImage", "Kit_KnobCream", {},
                           sound.m_SoundButton->sprite->size.x)
                    .object();
  look::Icon(off, "Icon", "Ui_SoundOff", {0, 1}, kKnob * 0.68f);
  sound.SoundOffImage = off;
  look::RoundButton(container, "ShareButton", "Ui_Share", {0, -2 * kStep}, kKnob)
      .OnClick.Add(&manager, &GameSceneManager::ShareButtonTapped);
  BindScreenshotButton(look::RoundButton(container, "ScreenshotButton", "Ui_Camera", {0, -3 * kStep}, kKnob), settings);
  settings.m_GameSettingsButton =
      look::RoundButton(container, "GameSettingsButton", "Ui_Settings", {0, -4 * kStep}, kKnob);
  look::Icon(settings.m_GameSettingsButton->object(), "Lock", "Ui_Lock", {17, -15}, 34);
  // A child of the corner, not of the container: it stays when the container is hidden, and the
  // fold closes towards it.
  settings.m_SettingsButton = look::RoundButton(corner, "SettingsButton", "Ui_Settings", {}, kKnob);
  return settings;
}

/// A room's button fills up with its need, and turns from green to red as that runs low.
Hud::Meter BuildMeter(Object& gauges, const std::string& name, Button& button) {
  engine::Sprite& fill = look::Icon(button.object(), "Need", "Ui_NeedFill", {}, kRoomKnob * 0.9f);
  // First among the button's children, so that the filling comes before the icon instead of
  // covering it.
  fill.object().SetSiblingIndex(0);
  auto& slider = gauges.AddChild(name).Add<engine::Slider>(fill, engine::Slider::Style::RevealUp);
  const auto colour = [&fill, &button](float value) {
    // Both limits belong to the lower colour: 0.25 is red, 0.5 is yellow, and 0.51 is green.
    const bool low = value <= 0.25f;
    fill.SetColor(engine::Color::Hex(low ? 0xFF7A66 : value <= 0.5f ? 0xFFD84F : 0x9BE37A));
    // An empty one has no filling to be red.
    button.SetNormalColor(low ? engine::Color::Hex(0xFFC4B8) : look::kWhite);
  };
  // Called once by hand, because OnChange tells only of later changes and the first colour would
  // otherwise be missing.
  colour(slider.Value());
  slider.OnChange.Add(&button, colour);
  button.label = look::Title(button.object(), "Percent", "0%", {0, -34}, 22);
  // The button and the slider share one label: the slider writes the percentage on it.
  slider.percent_label = button.label;
  return {slider, button.label};
}

void BuildRoomButtons(Hud& hud, Object& root, Object& gauges, GameSceneManager& manager) {
  Object& common = look::Group(root, "CommonHUD");
  manager.CommonHUD = common;
  Object& row = look::Group(common, "RoomButtons", 0, {0, -456});
  manager.CommonHUDScrollView = row.Add<engine::ScrollView>(Vec2(engine::kScreenSize.x, 120), engine::Axis::Horizontal);
  Object& cells = look::Group(row, "CommonHUDGrid");
  manager.CommonHUDGrid = cells.Add<engine::Grid>(Vec2(95, 120));
  manager.CommonHUDGrid->centred = true;
  // All six fit, and a child's wandering finger should choose a room rather than drag the row.
  manager.CommonHUDScrollView->SetEnabled(false);

  const auto knob = [](Object& parent, const char* name, const char* icon, Vec2 at = {}) -> Button& {
    Button& button = look::RoundButton(parent, name, icon, at, kRoomKnob);
    // The switch plays the tap, after it has silenced the old room.
    button.sound.clear();
    return button;
  };
  manager.LivingroomButton = knob(cells, "LivingroomButton", "Ui_LivingRoom");
  manager.KitchenButton = knob(cells, "KitchenButton", "Ui_Kitchen");
  manager.WashroomButton = knob(cells, "WashroomButton", "Ui_Washroom");
  manager.NurseryButton = knob(cells, "NurseryButton", "Ui_Nursery");
  manager.MusicRoomButton = knob(cells, "MusicRoomButton", "Ui_MusicRoom");
  manager.WardRobeButton = knob(cells, "WardRobeButton", "Ui_Wardrobe");
  // Outside CommonHUD, so hiding the row of rooms does not hide this button.
  manager.BedroomButton = knob(root, "BedroomButton", "Ui_Bedroom", {kLeft + 5, kFirst});

  // BuildMeter needs the buttons themselves, so they have to be made first. The nursery, the music
  // room and the wardrobe have no need to show.
  hud.play = BuildMeter(gauges, "PlayMeter", *manager.LivingroomButton);
  hud.feed = BuildMeter(gauges, "FeedMeter", *manager.KitchenButton);
  hud.clean = BuildMeter(gauges, "CleanMeter", *manager.WashroomButton);
  hud.sleep = BuildMeter(gauges, "SleepMeter", *manager.BedroomButton);
}

void BuildSideButtons(Object& root, GameSceneManager& manager) {
  const auto knob = [](Object& parent, const char* name, const char* icon, Vec2 at) -> Button& {
    Button& button = look::RoundButton(parent, name, icon, at, kSideKnob);
    // Each side button starts hidden, and is there only once other code shows it.
    button.Hide();
    return button;
  };
  // Some places are used twice: this one is 5 units from BedroomButton, DownloadButton comes out
  // at RainButton's place (-261 + 18 = -243), and SkipButton lies over the settings button. Show
  // only one of each pair at a time.
  manager.TravelButton = knob(root, "TravelButton", "Ui_Travel", {kLeft, kFirst});
  manager.RainButton = knob(root, "RainButton", "Ui_Holi", {kLeft, kSecond});
  manager.BirthdayButton = knob(root, "BirthdayButton", "Ui_Birthday", {kLeft, kThird});
  manager.GameRoomButton = knob(root, "GameRoomButton", "Ui_Games", {kRight, kSecond});
  manager.SpecialsOffersButton = knob(root, "SpecialsOffersButton", "Ui_Offer", {kRight, kThird});
  manager.SpecialsOffersTimerLabel =
      look::Title(manager.SpecialsOffersButton->object(), "SpecialsOffersTimerLabel", "", {0, -46}, 19, {92, 24});
  manager.FreeGiftButton = knob(root, "FreeGiftButton", "Ui_Gift", {0, kFirst + 30});
  manager.LearnButton = knob(root, "LearnButton", "Ui_Lesson", {-222, -290});
  manager.SkipButton = knob(root, "SkipButton", "Ui_Skip", {kRight, kTop - 4});
  // Each room places it from the left edge.
  manager.DownloadButton =
      knob(look::Group(root, "LeftEdge", 0, {kLeft - 18, kSecond}), "DownloadButton", "Ui_Download", {18, 0});

  manager.PlayListButton = knob(root, "PlayListButton", "Ui_Playlist", {kRight, kFirst});
  Object& playlist = manager.PlayListButton->object();
  auto& face = playlist.Add<PlaylistButtonScript>();
  // The button's own icon serves as the play picture, so only the stop picture is added.
  face.PlaySprite = manager.PlayListButton->icon->object();
  face.PlaySprite->name = "PlaySprite";
  face.StopSprite = look::Icon(playlist, "StopSprite", "Ui_Stop", {0, 2}, 46).object();
}

/// Either of two things that stand on the floor.
void BuildRewardButton(Object& parent, GameSceneManager& manager) {
  Button& reward = look::Hotspot(parent, "RewardButton", {228, -185}, {108, 96});
  reward.object().depth = look::depth::kRoomInterface;
  reward.Hide();
  manager.RewardButton = reward;
  manager.Mysterybox = look::Picture(look::Group(reward.object(), "MysteryboxHolder"), "Mysterybox", "MysteryBox_free");

  // The punch box stands nearer, within Tollimo's reach, so it passes its taps on.
  Button& punchbox = look::Hotspot(reward.object(), "Punchbox", {-78, -65}, {110, 140});
  // Goes through the reward button's own event, so its listeners need no second binding, and
  // disabling it silences both. As a child of that button, the punch box is seen only while both
  // are shown.
  punchbox.OnClick.Add(&reward, [&reward] {
    if (reward.Enabled()) reward.OnClick(reward.object());
  });
  punchbox.Hide();
  manager.Punchbox = punchbox.object();
  Object& figure = punchbox.object().AddChild("Figure", {0, -70});
  manager.PunchboxAnimatorRef = figure.Add<engine::Animator>(figure.Add<engine::Rig>("punchbox"));
}

void BuildCovers(Object& parent, GameSceneManager& manager) {
  auto& sparkles = look::Effect(parent, "TransitionEffect", "TutorialTransition");
  sparkles.hide_when_done = true;
  sparkles.object().depth = look::depth::kBubbles;
  manager.TransitionEffect = sparkles.object();

  Object& fade = look::Group(parent, "TransitionScreen", look::depth::kPanels - 1);
  fade.Add<engine::Fill>(engine::kScreenSize, look::kCream);
  fade.Hide();
  manager.TransitionScreen = fade;
  // Unlike the two covers before it, this one is not hidden as it is built, so it covers the scene
  // until it is taken away.
  manager.LoadingScreen = BuildLoadingScreen(parent);
}

}  // namespace

// The gauges come first because the top row and the room buttons put sliders on them. The reward
// button and the covers hang on `parent`, so they stay when the HUD group is hidden.
Hud BuildHud(Object& parent, GameSceneManager& manager) {
  Hud hud;
  Object& root = look::Group(parent, "HUD", look::depth::kHud);
  Object& gauges = look::Group(root, "Gauges");
  BuildTopRow(hud, root, gauges, manager);
  BuildRoomButtons(hud, root, gauges, manager);
  BuildSideButtons(root, manager);
  hud.settings = BuildSettingsFoldOut(root, manager);
  BuildRewardButton(parent, manager);
  BuildCovers(parent, manager);
  return hud;
}

}  // namespace tollimo
