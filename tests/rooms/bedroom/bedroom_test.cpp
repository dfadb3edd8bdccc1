/*
 * Plays through the bedroom in the launched game: falling asleep, coming back to the dark room and
 * asking for a sleep potion without enough money. The tests tap controls by name, then read the
 * shared scene objects and the player profile.
 */
#include "rooms/bedroom/bedroom.h"

#include "character/main_controller.h"
#include "character/needs/sleep_handler.h"
#include "content/game_element.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "support/game_test.h"
#include "ui/parental_gate/parental_gate_control.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

class BedroomTest : public GameTest {
 protected:
  BedroomTest() {
    LaunchAtHome();
    // A low value on the sleep slider makes him ready to fall asleep once the lamp is out. The
    // frames after it let the change take effect.
    SleepHandler::Instance->m_slider->Get<engine::Slider>()->SetValue(0.1f);
    RunFrames();
  }

  static void Enter() {
    GameSceneManager::Instance->HandleSceneChange(RoomNames::Bedroom);
    pilot::Wait(1);
  }
};

TEST_F(BedroomTest, AReminderThatReopensTheDarkRoomLeavesHimAsleep) {
  Enter();
  pilot::Tap("LampToggle");
  ASSERT_TRUE(RunUntil([] { return MainController::instance->IsAsleep; }));
  PlayerProfile::SetIsBedroomLightOff(true);
  // Entering again rebuilds the room's state while he sleeps. It must neither wake him nor count a
  // second sleep.
  Enter();
  EXPECT_TRUE(MainController::instance->IsAsleep && SleepHandler::Instance->m_value && pilot::Visible("SleepZZFX"));
  EXPECT_LT(GameSceneManager::Instance->BG->GetColor().r, 0.6f);
  EXPECT_EQ(PlayerProfile::SleepCount(), 1);
}

TEST_F(BedroomTest, APotionThatCannotBePaidAsksAGrownUpAndCostsNothing) {
  // One coin is less than the price, so the tap ends at the parental gate with nothing taken.
  PlayerProfile::SetCoins(1);
  Enter();
  pilot::Tap("PotionButton");
  EXPECT_TRUE(PopupManager::Instance->ParentControl->ActiveInHierarchy());
  EXPECT_TRUE(pilot::Visible("PotionButton"));
  EXPECT_EQ(PlayerProfile::Coins(), 1);
  EXPECT_EQ(PlayerProfile::InstantSleepCount(), 0);
}

TEST_F(BedroomTest, AVideoForCoinsIsOfferedOnlyForAPriceInCoins) {
  PlayerProfile::SetCoins(1);
  PlayerProfile::SetLadoos(0);
  Enter();
  for (const std::string currency : {"ladoos", "coins"}) {
    // The price is edited in place, so the same potion is first sold for ladoos and then for
    // coins.
    GameElementManager::GetGameElementById("IEP-401")->Price()->Set("c", currency);
    pilot::Tap("PotionButton");
    pilot::Wait(0.6);
    // The gate itself supplies the answer, which is typed digit by digit.
    const std::string answer = PopupManager::Instance->ParentControl->CorrectAnswer();
    for (const char digit : answer) pilot::Tap(std::string("Digit") + digit);
    pilot::Wait(1.5);
    EXPECT_EQ(pilot::Visible("AlertPopup"), currency == "coins");
  }
}

}  // namespace
}  // namespace tollimo
