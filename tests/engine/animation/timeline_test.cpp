/*
 * Tests cut scenes written as lines of timed words: when they finish, what they take over and give
 * back, what each word does and how bad lines are refused. CutScene prepares a Timeline from JSON,
 * the test plays it and moves time on, by frames or in one Advance, and then looks at the bones,
 * sounds and recorded calls. The last test plays a scene by its name instead.
 */
#include <set>

#include "engine/animation/figure_test.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/label.h"

namespace engine {
namespace {

using TimelineTest = FigureTest;

TEST_F(TimelineTest, FinishesExactlyOncePerPlayAndIsInactiveByThen) {
  Timeline& scene = CutScene(R"({"length": 1, "keys": ["0 call:First", "1 call:Last"]})");
  int finished = 0;
  // Adds 1 if the scene is already inactive when it reports its end and 0 if not, so one counter
  // checks both the number and the moment.
  scene.OnFinished.Add([&] { finished += scene.IsInactive(); });

  // Stopping a scene that does not play reports nothing, and neither does playing one that already
  // plays.
  scene.Stop();
  scene.Play();
  scene.Play();
  EXPECT_EQ(finished, 0);
  // Far past the end in one step: both calls still come, in order, including the one due at the
  // very end.
  scene.Advance(5);
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(calls, testing::ElementsAre("First", "Last"));

  scene.Play();
  // Stopping a playing scene counts as finishing it, and the time that passes afterwards adds
  // nothing.
  scene.Stop();
  EXPECT_EQ(finished, 2);
  RunFor(2);
  EXPECT_EQ(finished, 2);
}

TEST_F(TimelineTest, MayBeStoppedFromItsOwnCallAndPlayedFromItsOwnFinish) {
  Timeline& scene = CutScene(R"({"length": 9, "keys": ["1 call:Halt call:Never"]})");
  int finished = 0;
  // Stops the scene while it is working through its keys. Never stands in the same line behind
  // Halt and must be dropped.
  scene.OnCall.Add([&] { scene.Stop(); });
  // Plays again after the first finish but not after the second. Each run lasts 1 second until
  // Halt, so both fit into the 4 seconds below.
  scene.OnFinished.Add([&] { ++finished < 2 ? scene.Play() : void(); });
  scene.Play();
  RunFor(4);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(Called("Never"), 0);
}

TEST_F(TimelineTest, TakesHimFromTheAnimatorAndLeavesNothingBehindButWhatIsKept) {
  Timeline& scene = CutScene(R"({"length": 9, "keep": ["Umbrella"], "props": {"word": "='Well done!' @0,300"},
      "keys": ["0 +word root.x=100 voice:Laugh fx:Stars wear:Umbrella wear:PartyHat"]})");
  // Puts the animator into another state first, so the Idle at the end shows that the scene reset
  // it.
  animator.SetTrigger("PlayBall");
  RunFrames();
  scene.SetMuted(true);
  scene.Play();
  // Comes while the scene has him, and must not start a laugh afterwards.
  animator.SetTrigger("Laugh");
  EXPECT_TRUE(RunUntil([&] { return rig.BonePicture("mouth") != "Tollimo_mouth_smile"; }, 0.5)) << "he speaks";
  RunFor(0.6);
  const Handle<AudioSource> voice = scene.Sounds().at(0).source;
  // Muted is not stopped: the voice runs on silently, and his mouth still moves to it.
  EXPECT_TRUE(voice->IsPlaying() && voice->mute);
  EXPECT_EQ(boy.GetInChildren<Label>()->Text(), "Well done!");
  EXPECT_TRUE(boy.GetInChildren<ParticleEffect>());
  EXPECT_EQ(rig.BonePosition("root").x, 100);

  scene.Stop();
  RunFor(0.5);
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_EQ(rig.BonePosition("root").x, 0);
  EXPECT_FALSE(voice->IsPlaying() || boy.GetInChildren<Label>() || boy.GetInChildren<ParticleEffect>());
  // Both props were put on by the scene. The hat goes with it, while the umbrella is in the "keep"
  // list and stays.
  EXPECT_FALSE(rig.Prop("PartyHat")->ActiveSelf());
  EXPECT_TRUE(rig.Prop("Umbrella")->ActiveSelf());
}

TEST_F(TimelineTest, ACueThatFailsDoesNotKeepItFromFinishing) {
  // Two words fail in this line, yet a single error is expected.
  ExpectErrors(1);
  Timeline& scene = CutScene(R"({"length": 1, "keys": ["0-0.5 fx:Nonsense sound:Nonsense"]})");
  scene.Play();
  EXPECT_TRUE(RunUntil([&] { return scene.IsInactive(); }, 2));
}

TEST_F(TimelineTest, WordsMoveThingsAsTheyAreDocumentedTo) {
  struct Case {
    const char *keys, *bone;
    float seconds;
    Vec2 place;
  };
  // Times in keys are beats of half a second, while the third column is in seconds. In the second
  // case 1.5 seconds is beat 3, halfway from 2 to 4: x is 50 of 100 and the arc is at its top of
  // 50. In the fourth, beat 3 is three quarters of a swing of 4 beats, hence -30. In the third,
  // the ball still follows root after root moves: 5+10 and -314+20.
  const Case kCases[] = {
      {R"("2-4 ball@100,0 linear")", "ball", 0.9f, {0, 0}},
      {R"("2-4 ball@100,0 .y^50 linear")", "ball", 1.5f, {50, 50}},
      {R"("0 ball.x=70", "2 ball@root:10,20", "3 root.x=5")", "ball", 3, {15, -294}},
      {R"("0-8 ball.x~30/4")", "ball", 1.5f, {-30, 0}},
      {R"("0 !reach")", "palmL", 1, {-150, -50}},
      {R"("0 x4/2 alt ball@40,0")", "ball", 1.5f, {-40, 0}},
      {R"("0 hand*@150,-50")", "palmL", 1, {-150, -50}},
      {R"("0 root.x=80", "2 rest")", "root", 2, {0, -314}},
      {R"("0 ball@9,9", "2 rest")", "ball", 2, {9, 9}},
      {R"("2 !play:Entrance")", "root", 1.9f, {220, -314}},
  };
  for (const auto& [keys, bone, seconds, place] : kCases) {
    Timeline& scene =
        CutScene(R"({"length": 20, "beat": 0.5, "props": {"ball": ""}, "poses": {"reach": "handR@150,-50"},
        "keys": [)" +
                 std::string(keys) + "]}");
    scene.Play();
    // Arrives in a single step, so a place must follow from the time alone and not from the frames
    // on the way.
    scene.Advance(seconds);
    EXPECT_LT(Apart(bone, place), 1) << keys;
    scene.Stop();
  }
}

TEST_F(TimelineTest, ABadLineIsRefusedWithItsFileAndKey) {
  for (const std::string line : {"",
                                 "happy",
                                 "2-1 happy",
                                 "9 happy",
                                 "0 hapy",
                                 "0 tail.x=1",
                                 "0 head.spin=1",
                                 "0 head.x=far",
                                 "0 head.x",
                                 "0 .x=1",
                                 "0 head.x~1/0",
                                 "0 mouth=beak",
                                 "0 head=big",
                                 "0 head.tint=red",
                                 "0 handR@moon",
                                 "0 handR@",
                                 "0 play:Nonsense",
                                 "0 wear:Scarf",
                                 "0 shout:Hi",
                                 "0 x3 happy",
                                 "0 !",
                                 "0 sound:"}) {
    // The first line is valid, so the error has to count correctly and name keys[1].
    EXPECT_THAT([&] { CutScene(R"({"length": 3, "keys": ["0 calm", ")" + line + "\"]}"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("test.json: keys[1]: ")))
        << line;
  }
  // A pose that refers to itself could never be resolved, so it is refused when the scene is
  // prepared.
  EXPECT_THROW(CutScene(R"({"length": 3, "poses": {"ring": "ring"}})"), DataError);
}

TEST_F(TimelineTest, TheMilkReachesHisMouthAndEmptiesThere) {
  Timeline& milk = Scene::World().Add<Timeline>("Milk", animator);
  std::set<std::string> at_his_mouth;
  // Runs frame by frame until the scene ends and notes the glass's picture whenever it is within
  // 10 units of his mouth. Full, half and empty must all be seen there, so a glass that empties on
  // the way would fail.
  for (milk.Play(); !milk.IsInactive(); RunFrames()) {
    if (Apart("glass", rig.BonePosition("mouth")) < 10) at_his_mouth.insert(rig.BonePicture("glass"));
  }
  EXPECT_THAT(at_his_mouth, testing::IsSupersetOf({"Milk_glass_full", "Milk_glass_half", "Milk_glass_empty"}));
}

}  // namespace
}  // namespace engine
