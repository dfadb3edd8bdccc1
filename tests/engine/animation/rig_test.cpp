/*
 * Tests the rig: how limbs are solved, which pictures the bones carry, how zones and props follow,
 * and how bad data is refused. Some tests let the figure play and look at its bones; others call
 * the skeleton's Solve on poses of their own, which needs no frames and allows much finer steps.
 */
#include <fmt/format.h>

#include "engine/animation/figure_test.h"
#include "engine/animation/rig_data.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

using RigTest = FigureTest;

TEST_F(RigTest, AHandMeetsWhatItReachesForWhileTheBodyMoves) {
  for (const std::string target : {"mouth", "eyeR", "eyeL", "crown", "hips", "footR"}) {
    Timeline& scene = CutScene(R"({"length": 2, "keys": ["0 head.turn~15/1 hips.x~20/1 handR@)" + target + "\"]}");
    scene.Play();
    // Stops in the middle of the swaying, when head and hips are away from their rest. The hand
    // must follow its moving target, and the left foot must stay planted where it stood.
    RunFor(0.8);
    EXPECT_LT(Apart("palmR", rig.BonePosition(target)), 1) << target;
    EXPECT_LT(Apart("footL", {-38, -284}), 1) << target;
    scene.Stop();
  }
}

TEST_F(RigTest, TheElbowKeepsCalmWhileTheHandPassesItsShoulder) {
  const Skeleton& skeleton = rig.Data().skeleton;
  const int hand = *skeleton.Find("handR"), elbow = *skeleton.Find("foreR"), shoulder = *skeleton.Find("armR");
  Pose pose = skeleton.rest;
  // The shoulder's place in the rest pose; the hand positions below are measured from it.
  const Vec2 socket = skeleton.Solve(pose)[shoulder].Point();
  const auto elbow_for = [&](Vec2 from_shoulder) {
    // Replaces the hand's target by a fixed point on the canvas. Nothing else in the pose changes,
    // so each result depends on the point alone and not on the calls before.
    pose.bones[hand].places = {{kCanvas, socket + from_shoulder}};
    return skeleton.Solve(pose)[elbow].Point();
  };
  // Where a hand goes on its way to the mouth.
  for (const float y : {-50.f, -20.f, -3.f, 10.f, 40.f}) {
    // Compares neighbouring points 2 units apart, 60 pairs on each line. The elbow may move three
    // times as far as the hand, but an elbow that flips to its other side would go well beyond
    // that. ASSERT stops at the first jump.
    for (float x = -60; x < 60; x += 2) {
      ASSERT_LT(glm::distance(elbow_for({x, y}), elbow_for({x + 2, y})), 6) << x << ", " << y;
    }
  }
}

TEST_F(RigTest, NoClipMakesALimbJump) {
  // A snapping elbow, or a loop whose ends do not meet, covers far more in a moment than the briskest move.
  constexpr float kMoment = 1.f / 120, kFarthest = 50;
  const Skeleton& skeleton = rig.Data().skeleton;
  for (const auto& [name, clip] : rig.Data().clips) {
    std::vector<BoneFrame> last;
    // Goes a tenth of a second past the end, so the seam between the last and the first moment of
    // a loop is measured too. The limit of 50 units in 1/120 second allows 6000 units per second.
    for (float time = 0; time < clip->length + 0.1f; time += kMoment) {
      Pose pose = skeleton.rest;
      clip->Apply(time, pose);
      const auto frames = skeleton.Solve(pose);
      // At time 0 there are no earlier frames to compare with, so the list of limbs is empty and
      // last is not read.
      for (const Limb& limb : time > 0 ? skeleton.limbs : std::vector<Limb>()) {
        for (const int bone : {limb.lower, limb.end}) {
          EXPECT_LT(glm::distance(frames[bone].Point(), last[bone].Point()), kFarthest) << name << " at " << time;
        }
      }
      last = frames;
    }
  }
}

TEST_F(RigTest, EveryOutfitDressesHimWholeAndDirtShowsOverIt) {
  for (const DataNode& outfit : DataNode::Load("jsons/Avatars.json")["Avatar"].Items()[0]["Outfit"].Items()) {
    const std::string name = outfit["sn"].Text();
    ASSERT_TRUE(rig.Wear("Outfit_" + name)) << name;
    for (const char* bone : {"torso", "armL", "hips", "thighR", "footL"}) {
      // The outfit's short name is the ending of its pictures' names, so these bones must wear
      // this outfit and no leftover from the one before.
      EXPECT_THAT(rig.BonePicture(bone), testing::EndsWith(name)) << bone;
    }
    // These bones need not change with the outfit, but none may be left bare.
    for (const char* bone : {"hair", "elbowR", "foreR", "kneeL", "shinL"}) EXPECT_NE(rig.BonePicture(bone), "") << name;
  }
  EXPECT_FALSE(rig.Wear("Outfit_Nonsense"));
  EXPECT_EQ(rig.BonePicture("faceMud"), "");
  // Dirt has a slot of its own and shows without changing the outfit.
  rig.SetSlot("skin", "dirty");
  EXPECT_NE(rig.BonePicture("faceMud"), "");
}

TEST_F(RigTest, HisMouthFollowsTheLevelAndHeBlinks) {
  rig.SetMouthLevel(1);
  RunFrames();
  EXPECT_EQ(rig.BonePicture("mouth"), "Tollimo_mouth_ah");
  rig.SetMouthLevel(0);
  RunFrames();
  EXPECT_EQ(rig.BonePicture("mouth"), "Tollimo_mouth_smile");

  // The wait ends on the very frame in which the eye is shut, which is when the pupil must be
  // gone. It has to return within 0.3 seconds.
  ASSERT_TRUE(RunUntil([&] { return rig.BonePicture("eyeL") == "Tollimo_eye_shut"; }, 5));
  EXPECT_EQ(rig.BonePicture("pupilL"), "");
  EXPECT_TRUE(RunUntil([&] { return !rig.BonePicture("pupilL").empty(); }, 0.3));
}

TEST_F(RigTest, ZonesAndPropsFollowTheirBones) {
  rig.Wear("Outfit_Chef");
  rig.Prop("PartyHat")->Show();
  rig.Prop("Umbrella")->Show();
  // Relies on the face being the last zone of this rig.
  const Handle<Object> face = rig.Zones().back().object;
  // Copied before the jump, because the zone's position changes as he moves.
  const float standing = face->position.y;
  animator.SetTrigger("RainJump");
  RunFor(0.6);

  EXPECT_GT(face->position.y, standing + 80);
  // The prop's position is relative to the boy while bone positions are on the stage, so his own
  // position is added before they are compared.
  EXPECT_LT(Apart("palmL", Vec2(rig.Prop("Umbrella")->position + boy.position)), 1);
  EXPECT_NE(rig.BonePicture("partyHat"), "");
  EXPECT_EQ(rig.BonePicture("hat"), "") << "two hats at once";
}

TEST_F(RigTest, ABadRigIsRefusedWithItsNameAndKey) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"("limbs": {"root": {"bend": [1, 0]}})", "limbs.root"},
      {R"("zones": {"Nose": {"on": "nose", "size": 9}})", "zones.Nose.on"},
      {R"("animator": {"first": "Stand"})", "animator.first"},
      {R"("animator": {"first": "Idle", "transitions": ["Idle: Go -> Idle"]})", "animator.transitions[0]"},
      {R"("animator": {"first": "Idle", "transitions": ["Idle: end -> Run"]})", "animator.transitions[0]"},
  };
  for (const auto& [member, key] : kCases) {
    // The smallest rig around one faulty member: a single bone, root, and a single clip, Idle. A
    // first state Stand or a transition to Run therefore names something that does not exist.
    // Doubled braces are literal ones to fmt.
    const auto text = fmt::format(R"({{"bones": {{"root": {{}}}}, "clips": {{"Idle": {{"length": 1}}}}, {}}})", member);
    EXPECT_THAT([&] { RigData::Read(DataNode::Parse(text, "rig.json")); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string("rig.json: ") + key)));
  }
  // The counterpart: the checks must let each rig among the resources through.
  for (const std::string& name : Resources::Names("rigs", ".json")) EXPECT_NO_THROW(RigData::Load(name)) << name;
}

}  // namespace
}  // namespace engine
