/*
 * Stacks system dialogs over the interface and answers them by touch or with the back key. Answers
 * are recorded as the dialog's title and button number, so their order shows which dialog was in
 * front. The tests also check how much of that input the game gets to see.
 */
#include "ui/system_dialog/system_dialogs.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class SystemDialogsTest : public EngineTest {
 protected:
  int Ask(const std::string& title, std::vector<std::string> buttons) {
    // Returns the number by which the dialog can be closed later. The icon is missing on purpose
    // of the path given, and the dialog has to appear without it.
    return platform::DialogHost::Current().Show(
        {title, "Text", DataFolder() / "missing.png", std::move(buttons),
         [=, this](int button) { answers.push_back(title + std::to_string(button)); }});
  }

  tollimo::SystemDialogs& host = tollimo::BuildSystemDialogs(Scene::Interface());
  std::vector<std::string> answers;
};

TEST_F(SystemDialogsTest, TheLatestIsInFrontAndAClosedOneNeverAnswers) {
  Ask("First", {"Yes", "No"});
  Ask("Second", {"Yes", "No"});
  const int progress = Ask("Wait", {});
  RunFor(1);
  // The point is kept because the same spot is tapped twice: first under the progress dialog,
  // which swallows the tap, then again once that is closed.
  const Vec2 no = Scene::Find("DialogButton1")->ScreenPoint();
  TapAt(no);
  EXPECT_THAT(answers, ElementsAre());

  host.Close(progress);
  // Closing a dialog a second time must do nothing, and in particular not close the one behind it.
  host.Close(progress);
  TapAt(no);
  Tap(*Scene::Find("DialogButton0"));
  EXPECT_THAT(answers, ElementsAre("Second1", "First0"));
  EXPECT_FALSE(Scene::Find("SystemDialog"));
}

TEST_F(SystemDialogsTest, ItCanBeAnsweredWhileTheGameSeesNoFingerOrKey) {
  // Dialogs take their touches apart from the game's input, so they work even while the game has
  // touches switched off.
  Input::SetTouchesEnabled(false);
  Ask("Alert", {"OK"});
  RunFrames();
  Tap(*Scene::Find("DialogButton0"));
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_THAT(answers, ElementsAre("Alert0"));

  // With the dialog gone, the back key belongs to the game again.
  Input::QueueKey(Key::Back);
  RunFrames();
  EXPECT_TRUE(Input::KeyDown(Key::Back));
}

TEST_F(SystemDialogsTest, TheBackKeyCancelsTheDialogInFrontAndNeverReachesTheGame) {
  Ask("Question", {"Yes", "No"});
  Ask("Alert", {"OK"});
  const int progress = Ask("Wait", {});
  RunFrames();
  Input::QueueKey(Key::Back);
  RunFrames();
  EXPECT_FALSE(Input::KeyDown(Key::Back));
  EXPECT_THAT(answers, ElementsAre()) << "a dialog without buttons waits to be closed";

  host.Close(progress);
  for (int press = 0; press < 2; ++press) {
    Input::QueueKey(Key::Back);
    RunFrames();
    EXPECT_FALSE(Input::KeyDown(Key::Back)) << "the key that closes a dialog is not the game's too";
  }
  // Cancelling picks the last button: 0 for the alert with one, 1 for the question with two.
  EXPECT_THAT(answers, ElementsAre("Alert0", "Question1"));
  EXPECT_FALSE(Scene::Find("SystemDialog"));
}

}  // namespace
