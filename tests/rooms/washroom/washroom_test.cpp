/*
 * Holds and lifts fingers on the shower and taps the soap, checking that washing, the water effect
 * and the things in the room stay in step. The shower's state lives in the main controller as well
 * as in the room, so the tests also leave the room in the middle of a hold.
 */
#include "rooms/washroom/washroom.h"

#include "character/main_controller.h"
#include "content/rules/actions.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "support/game_test.h"
#include "support/touch.h"

namespace tollimo {
namespace {

class WashroomTest : public GameTest {
 protected:
  WashroomTest() {
    LaunchAtHome();
    Open(RoomNames::Washroom);
  }

  static void Open(RoomNames room) {
    GameSceneManager::Instance->HandleSceneChange(room);
    pilot::Wait(0.5);
  }
};

TEST_F(WashroomTest, TheShowerRunsWhileHeldAndRinsesOffTheDirt) {
  MainController& tollimo = *MainController::instance;
  tollimo.ShowTollimoDirty(true);
  const engine::Vec2 shower = pilot::Find("Shower")->ScreenPoint();
  Press(shower);
  EXPECT_TRUE(tollimo.isWashing && tollimo.IsDirty && pilot::Visible("ShowerFX"));
  // An item used during the shower must not start its cutscene, since he is still being washed.
  GameSceneManager::Instance->UseItem("IGF-008", "Washroom", "bath");
  EXPECT_FALSE(CutSceneManager::instance->IsPlaying());
  Lift(shower);
  EXPECT_FALSE(tollimo.isWashing || tollimo.IsDirty);

  // A second finger can change the room under the first.
  Press(shower);
  // The room changes while the finger is still down, which has to stop the washing without waiting
  // for the lift. The lift then arrives in the kitchen, and the washroom must be at rest on
  // return.
  Open(RoomNames::Kitchen);
  EXPECT_FALSE(tollimo.isWashing);
  Lift(shower);
  Open(RoomNames::Washroom);
  EXPECT_FALSE(pilot::Visible("ShowerFX"));
  EXPECT_TRUE(pilot::Visible("SoapButton"));

  // And the game can close under it.
  tollimo.ShowTollimoDirty(true);
  // There is no lift after this press, so the fixture is torn down with the shower still running.
  Press(shower);
}

// They go as the water comes down, and come back as it stops: neither pops.
TEST_F(WashroomTest, TheThingsAboutTheRoomFadeWithTheShower) {
  const engine::Object& items = *pilot::Find("BathroomItems");
  const engine::Vec2 shower = pilot::Find("Shower")->ScreenPoint();
  Press(shower);
  // Both bounds are needed: at 0.3 seconds the items must have begun to fade but not have
  // finished.
  pilot::Wait(0.3);
  EXPECT_TRUE(items.ActiveSelf());
  EXPECT_GT(items.alpha, 0.2f);
  EXPECT_LT(items.alpha, 0.8f);
  pilot::Wait(0.5);
  EXPECT_FALSE(pilot::Visible("SoapButton"));
  Lift(shower);
  pilot::Wait(0.1);
  // The soap can be tapped as soon as the water stops, while the items are still fading in.
  EXPECT_TRUE(pilot::CanTap("SoapButton/IGF-008"));
  EXPECT_LT(items.alpha, 0.8f);
  pilot::Wait(0.5);
  EXPECT_FLOAT_EQ(items.alpha, 1);
}

TEST_F(WashroomTest, AnUnlistedItemLeavesTheRoomUsable) {
  // Points the soap's action at an id that has no element. The tap must then start no cutscene,
  // and the other controls must still answer.
  ActionsManager::GetActionItem("clean", "IGF-008")->Set("ge", "IGF-099");
  pilot::Tap("SoapButton/IGF-008");
  EXPECT_FALSE(CutSceneManager::instance->IsPlaying());
  EXPECT_TRUE(pilot::CanTap("Shower") && pilot::CanTap("ShampooButton/IGF-009"));
}

}  // namespace
}  // namespace tollimo
