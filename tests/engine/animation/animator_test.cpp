/*
 * Steers the figure's Animator by triggers, integers and time, then compares its state, its clips,
 * the events it calls and the pictures on the bones. Act turns a line of words into these inputs,
 * which lets whole tables of cases run through one animator. Because its state carries over from
 * row to row, each row starts with a reset.
 */
#include "engine/animation/figure_test.h"
#include "engine/animation/words.h"

namespace engine {
namespace {

class AnimatorTest : public FigureTest {
 protected:
  /// "Trigger", "Name=3", "~" for one frame and "..." for five seconds; and a frame at the end.
  void Act(const std::string& script) {
    for (const std::string& word : SplitWords(script)) {
      const auto parts = SplitWords(word, '=');
      if (word == "~" || word == "...") {
        // At 5.1 seconds, whatever is due after exactly five has happened.
        RunFor(word == "~" ? kFrame : 5.1);
      } else if (parts.size() == 2) {
        // "Outfit=3" splits into the name Outfit and the number 3; a word without "=" is taken as
        // a trigger.
        animator.SetInteger(parts[0], std::stoi(parts[1]));
      } else {
        animator.SetTrigger(word);
      }
    }
    // Parameters take effect at the next update. Words without "~" between them are therefore seen
    // together, and this last frame makes them count before the test looks.
    RunFrames();
  }
};

TEST_F(AnimatorTest, WhatTheGameAsksForLeadsToTheRightState) {
  // The order of words within a frame and the time between them are what the rows vary. In "Dance
  // ~ DanceAnim=0 Dance" the second trigger, a frame later, moves him from one dance to another.
  const std::pair<const char*, const char*> kCases[] = {
      {"Laugh ~ LeftLeg", "LeftLeg"},
      {"RightHand ...", "Idle"},
      {"Listen=1 ~ Listen=0", "Talking"},
      {"IsDancing=1 DanceAnim=6 Dance ... ...", "DanceHula"},
      {"IsDancing=1 DanceAnim=6 Dance ~ DanceAnim=0 Dance", "DanceTollimo"},
      {"IsDancing=1 Dance ~ IsDancing=0", "Idle"},
      {"Outfit=3 ~ Outfit=7 ...", "ShowHoli"},
      {"InBedroom Awake IsAwake=1 ...", "BedAwake"},
      {"InBedroom Sleep=1 ...", "Asleep"},
      {"InBedroom IsAsleep Sleep=1", "Asleep"},
      {"InBedroom Sleep=1 ... Sleep=0 ...", "BedDrowsy"},
      {"InBedroom Sleep=1 ... Sleep=0 Awake IsAwake=1 ...", "BedAwake"},
      {"PlayPiano ~ PlayXylo ~ PianoPose=4 IsPlayingXylo=1", "Xylo4"},
      {"PlayPiano PlaySong=1 ~ PlaySong=0 ...", "PianoReady"},
      {"PlayBall ~ KickBall FootballAnim=3", "KickLeft"},
      {"PlayBall ~ ShowExcited ...", "BallReady"},
      {"ShowExcited ...", "Idle"},
      {"IsHungry ~ IsWashing=1", "Washing"},
      // A room switch keeps what is asked for in the same frame, before or after it.
      {"PlayPiano SceneSwitch", "PianoReady"},
      {"SceneSwitch Travel", "Travel"},
      {"SceneSwitch InBedroom", "BedDrowsy"},
      {"InBedroom SceneSwitch", "Idle"},
      // A trigger waits for its chance, but not from one room to the next.
      {"IsWashing=1 ~ IsPointing ... IsWashing=0", "Pointing"},
      {"InBedroom ~ Wave PlayPiano ~ SceneSwitch ~", "Idle"},
      {"IsAsleep Sleep=1 ~ InBedroom", "FallAsleep"},
  };
  for (const auto& [script, state] : kCases) {
    // Integers keep their values between rows, so they are set to zero by hand, while SceneSwitch
    // drops waiting triggers and leads back to Idle. Act ends with a frame, so the reset is done
    // before the row begins.
    Act("Listen=0 IsDancing=0 Outfit=0 IsAwake=0 Sleep=0 IsPlayingXylo=0 IsWashing=0 SceneSwitch");
    Act(script);
    EXPECT_EQ(animator.State(), state) << script;
  }
}

TEST_F(AnimatorTest, ParametersWaitForTheUpdateAndSurviveHiding) {
  RunFor(1);
  boy.Hide();
  animator.SetTrigger("Wave");
  animator.SetTrigger("Laugh");
  // Takes Laugh back before an update has seen it, which leaves Wave alone to act.
  animator.ResetTrigger("Laugh");
  RunFor(1);
  boy.Show();
  // Showing him is not an update: the trigger set while he was hidden is still waiting, and the
  // next frame uses it.
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_EQ(animator.ClipLength(), 12);

  RunFrames();
  EXPECT_EQ(animator.State(), "Wave");
  // Right after the change both clips play, the old one fading into the new; a second later one is
  // left.
  EXPECT_EQ(animator.PlayingClipCount(), 2);
  RunFor(1);
  EXPECT_EQ(animator.PlayingClipCount(), 1);
}

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheFrames) {
  // Idle lasts 12 seconds and calls this event twice per pass. A single step of 25 seconds covers
  // two passes and gives 4 calls; at 37 seconds the third pass is complete and makes it 6.
  animator.Advance(25);
  EXPECT_EQ(Called("ShowHungryOrSleepy"), 4);
  RunFor(12);
  EXPECT_EQ(Called("ShowHungryOrSleepy"), 6);
  EXPECT_EQ(Called("ReStartSleepAnimationCheck"), 1);

  animator.SetTrigger("GetHit");
  // One long step runs through the whole hit and out of it, and still must not lose or repeat an
  // event.
  animator.Advance(9);
  RunFor(1);
  EXPECT_EQ(Called("PunchDone"), 1);
  EXPECT_EQ(Called("ReStartSleepAnimationCheck"), 2);
}

TEST_F(AnimatorTest, TheEventsThatTheGameWaitsForAllCome) {
  const std::pair<const char*, const char*> kCases[] = {
      {"IsWaving=1 ... IsWaving=0", "EntryDone"},
      {"InBedroom Sleep=1 ... ... Sleep=0", "DidFallAsleep"},
      {"RainAnim=1 RainNoInput ...", "JumpInRain"},
      {"RainJump ...", "JumpedInRain"},
      {"RainJump ~ SceneSwitch", "ResetJump"},
      {"IsHungry ...", "PlayFeedMe"},
      {"IsDirty ...", "PlayStinksSound"},
      {"NeedBrushing ...", "PlayShowTeeth"},
      {"IsSleepy ~ Laugh", "CancelShowHungryOrSleepy"},
      {"IsSleepy ~ InBedroom", "StopSleepyHungryAnimation"},
  };
  for (const auto& [script, event] : kCases) {
    // Leaving the previous row's state can call events as well, as ResetJump shows. The switch
    // therefore comes before the record is cleared.
    Act("SceneSwitch");
    calls.clear();
    Act(script);
    EXPECT_EQ(Called(event), 1) << script;
  }
}

TEST_F(AnimatorTest, PlaysAStateAtOnceWithItsOverridingClip) {
  // The state keeps its name but plays the other clip, so PunchDone, an event of GetHit, arrives
  // below.
  ASSERT_TRUE(animator.OverrideClip("Tollimo_Question", animator.FindClip("GetHit")));
  animator.Play("Tollimo_Question");
  EXPECT_EQ(animator.State(), "Tollimo_Question");
  RunFor(2);
  EXPECT_EQ(Called("PunchDone"), 1);

  // An unknown state and an unknown trigger report one error each and do not throw.
  ExpectErrors(2);
  animator.Play("Nonsense");
  animator.SetTrigger("Nonsense");
  EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(AnimatorTest, ADanceWearsItsCostumeOverHisClothesForAsLongAsItIsDanced) {
  rig.Wear("Outfit_Chef");
  Act("IsDancing=1 DanceAnim=3 Dance ~");
  ASSERT_EQ(animator.State(), "DanceBhangra");
  EXPECT_EQ(rig.BonePicture("torso"), "Tollimo_torso_Bhangra");
  EXPECT_EQ(rig.BonePicture("hat"), "Tollimo_hat_Bhangra");
  // Dressed in the wardrobe meanwhile: that is what shows when the dance is over.
  rig.Wear("Outfit_Pirate");
  EXPECT_EQ(rig.BonePicture("torso"), "Tollimo_torso_Bhangra");
  // One dance follows another without a pause: the new costume replaces the old, and the Pirate
  // outfit beneath stays hidden until he stops.
  Act("DanceAnim=2 Dance ~");
  EXPECT_EQ(rig.BonePicture("torso"), "Tollimo_torso_Robot");
  Act("IsDancing=0 ...");
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_EQ(rig.BonePicture("torso"), "Tollimo_torso_Pirate");
  EXPECT_EQ(rig.BonePicture("hat"), "Tollimo_hat_Pirate");
}

}  // namespace
}  // namespace engine
