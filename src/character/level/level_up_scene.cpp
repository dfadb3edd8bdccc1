/*
 * Builds the two level-up screens and hands their widgets to the scripts that run them. The newer
 * panel gets two badges that pop in, an outfit area with a stand-by picture in the same place, and
 * a close button tied to the back key. A separate object listens for the message that opens it.
 * The older screen is built last, under the same parent.
 */
#include "character/level/level_up_panel_script.h"
#include "character/level/level_upgrade_manager_script.h"
#include "character/level/level_xp_handler.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/layout.h"
#include "shell/back_key/back_key_button_handler.h"
#include "shell/sound/sound_manager.h"
#include "ui/look/look.h"

namespace tollimo {

namespace {

using look::Object;

/// Sounds the cheer each time the panel opens.
class Fanfare final : public engine::Component {
  void OnShow() override { SoundManager::instance->PlaySound("TaDa"); }
};

/// Has Tollimo's picture take the place of the outfit when the level brings none.
class ShownInstead final : public engine::Component {
 public:
  // The first object is shown exactly while the second is switched off.
  ShownInstead(Object& understudy, Object& lead) : _understudy(understudy), _lead(lead) {}

 private:
  // Done late in the frame and on every frame, so it follows whatever LevelUpPanelScript set
  // without being told. ActiveSelf reads the outfit's own switch, not whether its parents are
  // shown.
  void OnLateFrame() override { _understudy->SetActive(!_lead->ActiveSelf()); }

  engine::Handle<Object> _understudy, _lead;
};

// LevelUpPanelScript looks up the TweenScale on each badge, so a badge can't do without it. It
// grows from 0 to 1 in half a second and overshoots a little before settling.
Object& Badge(Object& parent, look::Name name, look::Vec2 at, float delay) {
  Object& badge = look::Group(parent, name, 2, at);
  badge.Add<engine::TweenScale>(engine::Vec3(0), engine::Vec3(1), 0.5f, engine::Ease::BackOut).delay = delay;
  return badge;
}

}  // namespace

LevelUpPanelScript& BuildLevelUpPanel(Object& parent) {
  const auto frame =
      look::PopupFrame(parent, "LevelUpPanel", {480, 720}, "Level Up!", look::depth::kPopups, look::Tone::Purple);
  // Added before its parts exist. The handles are filled in below, and all must be set before the
  // panel is first shown.
  auto& panel = frame.root.Add<LevelUpPanelScript>();

  // With a delay of 0.2 and a run of 0.5 seconds, the coins, which have no delay, begin about 0.7
  // seconds after the level badge is started.
  Object& level = Badge(frame.panel, "LevelHUD", {0, 172}, 0.2f);
  look::Sunburst(level, "Rays", {}, 340).object().depth = -1;
  look::Breathe(look::Icon(level, "Badge", "Ui_LevelBadge", {}, 220).object());
  panel.LevelHUD = level;
  panel.LevelLabel = look::Title(level, "LevelLabel", "", {0, 9}, 84, {120, 110});

  Object& coins = Badge(frame.panel, "CoinReward", {0, 12}, 0);
  look::Slab(coins, "Plate", "Kit_Plate", {12, 0}, {220, 72});
  look::Icon(coins, "Coin", "Coin_icon", {-88, 0}, 92);
  panel.CoinReward = coins;
  panel.CoinRewardLabel = look::Title(coins, "CoinRewardLabel", "", {36, 0}, 48, {140, 60});

  // Shares its position with the cheer group below, so just one of the two may be visible at a
  // time.
  Object& outfit = look::Group(frame.panel, "UnlockedCharacterContainer", 2, {0, -160});
  look::Slab(outfit, "Card", "Kit_CardGold", {-108, 0}, {190, 220});
  panel.UnlockedCharacterContainer = outfit;
  panel.UnlockedCharacter = look::Icon(outfit, "UnlockedCharacter", "", {-108, 4}, 196);
  look::Text(outfit, "Caption", "New outfit!", {102, 48}, 32, {200, 44});
  panel.ViewButton =
      look::IconTextButton(outfit, "ViewButton", "Ui_Outfits", "View", {102, -28}, look::Tone::Blue, {200, 80});

  Object& cheer = look::Group(frame.panel, "Cheer", 2, {0, -160});
  look::Icon(cheer, "Tollimo", "Splash_Tollimo", {}, 240);
  // The side mirrors each pair: large stars at x -150 and 150, small ones at -120 and 120.
  for (const float side : {-1.f, 1.f}) {
    look::Breathe(look::Icon(cheer, "Star", "Ui_Star", {side * 150, 30}, 76).object());
    look::Breathe(look::Icon(cheer, "Star", "Ui_Star", {side * 120, -55}, 48).object());
  }
  // Sits on the root instead of the cheer group, so switching that group off leaves this
  // component's own object alone.
  frame.root.Add<ShownInstead>(cheer, outfit);

  panel.CloseButton = look::DoneButton(frame.panel, "CloseButton", {0, -345});
  // Takes the handle set just above, so the button has to be built first.
  frame.root.Add<BackKeyButtonHandler>(panel.CloseButton);
  frame.root.Add<Fanfare>();
  look::Group(frame.root, "Confetti", 20).Add<engine::ParticleEffect>("Confetti");

  // The listener has an object of its own beside the panel, which is hidden when the message
  // arrives.
  auto& opener = parent.AddChild("LevelUpgradeHandler").Add<LevelUpgradeHandler>();
  opener.LevelUpPanel = frame.root;
  MessageSubscriberController::Attach(opener, {GameMessageType::LEVEL_UPGRADE_POPUP_OPEN});

  BuildOlderLevelUpScreen(parent);
  return panel;
}

LevelUpgradeManagerScript& BuildOlderLevelUpScreen(Object& parent) {
  auto& screen = parent.AddChild("LevelUpgradeManager").Add<LevelUpgradeManagerScript>();
  // The frame is a child of the script's object, so hiding it leaves that object shown.
  const auto frame = look::PopupFrame(screen.object(), "m_LevelUpgradeConatiner", {460, 620}, "Level Up!");
  screen.m_LevelUpgradeConatiner = frame.root;
  screen.m_CloseButton = look::CloseButton(frame.panel, "m_CloseButton", frame.corner);
  screen.m_lbl_LevelNumber = look::Title(frame.panel, "m_lbl_LevelNumber", "", {0, 195}, 80);

  // The screen moves its title and its outfit to their parents' origins.
  screen.m_Text_Reward =
      look::Text(look::Group(frame.panel, "Heading", 0, {0, 110}), "m_Text_Reward", "Rewards").object();
  screen.m_CoinsContainer = look::Group(frame.panel, "m_CoinsContainer", 0, {0, 45});
  screen.m_lbl_RewardCoin = look::PriceTag(*screen.m_CoinsContainer, "Coins", {}).label;
  // The outer group gives the outfit its place. At its origin the outfit stands at y -120 in the
  // panel, and when the script moves it to 100 it stands at -20.
  Object& outfit = look::Group(look::Group(frame.panel, "Unlocks", 0, {0, -120}), "m_CharacterContainer");
  screen.m_CharacterContainer = outfit;
  screen.m_CharacterImage = look::Icon(outfit, "m_CharacterImage", "", {}, 170);
  screen.m_lbl_CharaterName = look::Text(outfit, "m_lbl_CharaterName", "", {0, -115});
  screen.table = look::Group(frame.panel, "table", 0, {0, -270}).Add<engine::Table>();
  return screen;
}

}  // namespace tollimo
