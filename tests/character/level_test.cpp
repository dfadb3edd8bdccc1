/*
 * Checks what experience brings: coins, energy, unlocked items, achievements and the two level-up
 * screens. The fixture syncs a document of three levels before the profile is set up and starts
 * with no coins and 30 energy, so the sums can be compared exactly. Gain() publishes experience as
 * the game does, and a test waits for the panel before it reads it.
 */
#include "character/character_test.h"
#include "character/hud/energy_bar_script.h"
#include "character/level/level_progress_bar_script.h"
#include "character/level/level_upgrade_manager_script.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/slider.h"
#include "framework/game_config.h"

namespace tollimo {
namespace {

class Levels : public CharacterTest {
 protected:
  // Static, as it runs inside the base constructor, before this object is complete. Both ends of a
  // level's range belong to it: 100 to 200 is level 2, and 201 is level 3.
  static void UseLevels() {
    Sync("levels", R"({"lv": 1, "xf": 0, "xt": 99, "coins": 0, "en": 120},
                      {"lv": 2, "xf": 100, "xt": 200, "coins": 50, "en": 130, "ui": ["IGF-004"]},
                      {"lv": 3, "xf": 201, "xt": 300, "coins": 70, "en": 140, "uc": ["IGC-002"]})");
  }
  Levels() : CharacterTest(UseLevels) {
    PlayerProfile::SetCoins(0);
    PlayerProfile::SetEnergy(30);
  }
  static void Gain(int experience) { MessageBroker::Publish(Messages::AppXPRefresh, "amt", experience); }
  template <class T>
  static T& The() {
    // Dereferenced without a check, so T has to be in the scene. Tests ask for it after Launch().
    return *engine::Scene::Interface().GetInChildren<T>();
  }
};

TEST_F(Levels, ALevelUpPaysOnceThenOpensThePanelAndRefillsEnergy) {
  Launch();
  Gain(140);
  // 140 reaches level 2 and pays its 50 coins at once. These 10 stay within the level and must not
  // pay again.
  Gain(10);
  EXPECT_EQ(PlayerProfile::Coins(), 50);
  EXPECT_FALSE(pilot::Visible("LevelUpPanel"));
  pilot::Wait(2);

  EXPECT_EQ(pilot::Text("LevelUpPanel/LevelLabel"), "2");
  EXPECT_EQ(pilot::Text("LevelUpPanel/CoinRewardLabel"), "50");
  // Level 2 unlocks an item under "ui" but none under "uc", so there is no outfit to view.
  EXPECT_FALSE(pilot::Visible("ViewButton"));
  EXPECT_EQ(PlayerProfile::Coins(), 50);
  EXPECT_EQ(PlayerProfile::CoinsEarnedInLvlUp(), 1);
  EXPECT_EQ(PlayerProfile::Energy(), 130);
  EXPECT_TRUE(PlayerProfile::IsNewlyUnlocked("IGF-004"));
  // 150 is halfway from 100 to 200.
  EXPECT_NEAR(The<LevelProgressBarScript>().ProgressSlider->Value(), 0.5f, 1e-4);
  EXPECT_THAT(achievements, testing::ElementsAre(GameConfig::AchievementsRookieId()));

  pilot::Tap("LevelUpPanel/CloseButton");
  EXPECT_FALSE(pilot::Visible("LevelUpPanel"));
  EXPECT_EQ(GameSceneManager::Instance->CurrentRoom, RoomNames::Birthday);
}

TEST_F(Levels, AJumpPaysTheLastLevelOnlyAndItsOutfitCanBeViewed) {
  Launch();
  // From 0 straight into level 3: its 70 coins are paid, without the 50 of level 2, and the
  // achievement of level 2 is left out too.
  Gain(250);
  pilot::Wait(2);
  EXPECT_EQ(PlayerProfile::Coins(), 70);
  EXPECT_THAT(achievements, testing::IsEmpty());
  EXPECT_EQ(pilot::Picture("UnlockedCharacter"), "Portrait_Astronaut");
  pilot::Tap("ViewButton");
  EXPECT_EQ(GameSceneManager::Instance->CurrentRoom, RoomNames::Wardrobe);
}

TEST_F(Levels, TheTutorialEarnsNothing) {
  Launch();
  PlayerProfile::SetShouldShowTutorial(true);
  Gain(140);
  EXPECT_EQ(PlayerProfile::PlayerXP(), 0);
}

TEST_F(Levels, TheOlderScreenPaysTheCoinsItself) {
  // Set directly to the first point of level 2, without Gain(), so the 50 coins can only come from
  // the screen.
  PlayerProfile::SetPlayerXP(100);
  Launch();
  The<LevelUpgradeManagerScript>().ShowLevelUpSceen();
  pilot::Wait(1.5);
  EXPECT_EQ(PlayerProfile::Coins(), 50);
  pilot::Tap("m_CloseButton");
  EXPECT_FALSE(pilot::Visible("m_LevelUpgradeConatiner"));
}

TEST_F(Levels, TheEnergyBarFollowsTheProfileAndTurnsGoldenForTheBatteryAlone) {
  Launch();
  const EnergyBarScript& bar = The<EnergyBarScript>();
  // UpdateEnergy() adds, so the difference brings the energy to 20, of the 120 that level 1
  // allows.
  PlayerProfile::UpdateEnergy(20 - PlayerProfile::Energy());
  pilot::Wait(1);
  EXPECT_NEAR(bar.energySlider->Value(), 20.f / 120, 1e-4);

  MessageBroker::Publish(Messages::FacebookShareComplete, "REW", "AVATAR");
  EXPECT_NE(bar.IconSprite->Picture(), "goldenBolt");
  MessageBroker::Publish(Messages::FacebookShareComplete, "REW", "BATTERY");
  EXPECT_EQ(bar.IconSprite->Picture(), "goldenBolt");
}

}  // namespace
}  // namespace tollimo
