/*
 * Checks the first-time tutorial: what moves it from step to step, and where its pointer leads a
 * child. The fixture launches the game and waits until the arrow shows, so tests begin with the
 * tutorial running.
 */
#include "content/rules/ftue_steps.h"
#include "engine/input/input.h"
#include "framework/messaging/message_bus.h"
#include "shell/shell_test.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/in_game_tutorial_manager.h"

namespace tollimo {
namespace {

// Counting starts at 1, in line with the step indices that FTUEStepManager uses.
enum Step { kDance = 1, kFeed, kClean, kSleep, kRhyme };

class Tutorial : public ShellTest {
 protected:
  Tutorial() {
    pilot::Launch();
    EXPECT_TRUE(pilot::WaitUntil([] { return pilot::Visible("TutorialPointer/Arrow"); }, 10));
  }

  // The step is set before the room is entered, so that the room change already finds the new
  // step.
  static void JumpTo(int step, const std::string& room) {
    FTUEStepManager::SetCurrentStepIndex(step);
    House().GoToRoom(room);
    pilot::Wait(1);
  }

  // Returns the name of the object a touch at the pointer's aim would hit. An empty string means
  // no arrow is shown, while "nothing" means that the arrow points at empty space.
  static std::string PointedAt() {
    if (!pilot::Visible("TutorialPointer/Arrow")) return "";
    const auto hit = engine::Input::HitAt(pilot::Find("TutorialPointer/Aim")->ScreenPoint());
    return hit ? hit->name : "nothing";
  }
};

TEST_F(Tutorial, OnlyTheStepsOwnActionMovesItOn) {
  using enum GameMessageType;
  const std::tuple<int, GameMessageType, int, int> cases[] = {
      {kClean, CLEAN, -5, kClean}, {kClean, FEED, 10, kClean},       {kClean, CLEAN, 10, kSleep},
      {kSleep, SLEEP, 10, kSleep}, {kSleep, QUICKSLEEP, 10, kRhyme},
  };
  for (const auto& [step, type, amount, next] : cases) {
    // Each case sets its own starting step, so one that moves on does not affect the next. At
    // kClean, -5 of CLEAN and 10 of FEED change nothing, but 10 of CLEAN leads to kSleep.
    FTUEStepManager::SetCurrentStepIndex(step);
    MessageBus::Instance().SendMessage({.Type = type, .IntValue = amount});
    EXPECT_EQ(FTUEStepManager::CurrentStepIndex(), next);
  }
  SoundManager::instance->OnSongFinished("Any");
  EXPECT_EQ(FTUEStepManager::CurrentStepIndex(), kRhyme);
}

TEST_F(Tutorial, ThePointerLeadsAChildWhoHasWanderedOffBack) {
  EXPECT_EQ(PointedAt(), "Ipod");
  PopupManager::Instance->ShowThoughtBubbleSleep();
  EXPECT_FALSE(PopupManager::Instance->IsShowingThoughtBubble());
  JumpTo(kClean, "Kitchen");
  House().OnTutorialActionDone("feed", "Kitchen");
  EXPECT_EQ(PointedAt(), "WashroomButton");
  // From the kitchen the bedroom's button is not in view, so there is no pointer at all; from the
  // washroom it can be pointed at.
  JumpTo(kSleep, "Kitchen");
  EXPECT_EQ(PointedAt(), "");
  EXPECT_FALSE(pilot::Visible("BedroomButton"));
  JumpTo(kSleep, "Washroom");
  EXPECT_EQ(PointedAt(), "BedroomButton");
}

TEST_F(Tutorial, TheHintPointerGoesOnceTheCakeIsTapped) {
  InGameTutorialManager::Instance->ShowTutorialPointer({0, 0.5f, 0}, false, true, 0);
  EXPECT_TRUE(pilot::Visible("InGamePointer/Hand"));
  MessageBroker::Publish("//birthday/cake_tap");
  EXPECT_FALSE(pilot::Visible("InGamePointer/Hand"));
  EXPECT_TRUE(PlayerProfile::HasTappedCake());
}

}  // namespace
}  // namespace tollimo
