/*
 * Moves a small ball past two thin trigger planes and casts rays at them, checking that contacts
 * follow the path travelled between frames and not just the places where the ball stops.
 */
#include "engine/physics/raycast.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class ColliderTest : public EngineTest {
 protected:
  ColliderTest() {
    // Far is added first, so a list that begins with Near shows the order of the path, not of
    // creation.
    for (const auto& [name, z] : {std::pair("Far", 4.f), std::pair("Near", 2.f)}) {
      Object& plane = Scene::World().AddChild(name);
      plane.position.z = z;
      plane.Add<BoxCollider>(Vec3(4, 4, 0.001f)).is_trigger = true;
    }
    ball.OnTriggerEnter.Add([this](Collider& trigger) { entered.push_back(trigger.object().name); });
    RunFrames();
  }

  void FlyTo(float z) {
    ball.object().position.z = z;
    RunFrames();
  }

  SphereCollider& ball = Scene::World().AddChild("Ball").Add<SphereCollider>(0.1f);
  std::vector<std::string> entered;
};

TEST_F(ColliderTest, AFastBallEntersThinVolumesInOrderAndOnceEach) {
  // The first move passes Near and stops touching Far, since 3.95 plus the radius of 0.1 reaches
  // beyond 4. The next two stay in contact and add nothing.
  for (const float z : {3.95f, 4.f, 4.05f, 5.f}) FlyTo(z);
  EXPECT_THAT(entered, ElementsAre("Near", "Far"));
  FlyTo(3);
  EXPECT_THAT(entered, ElementsAre("Near", "Far", "Far"));
}

TEST_F(ColliderTest, ATeleportPassesThroughNothingAndEndsTheWay) {
  ball.Teleport({0, 0, 5});
  RunFrames();
  EXPECT_THAT(entered, IsEmpty());

  // Coming back from 5, the ball meets Far and is sent away at once, so the rest of the way,
  // through Near, is dropped.
  ball.OnTriggerEnter.Add([this] { ball.Teleport({0, 0, 5}); });
  FlyTo(0);
  RunFrames();
  EXPECT_THAT(entered, ElementsAre("Far"));
}

TEST_F(ColliderTest, ARayMeetsTheNearestWithinItsRangeAndMask) {
  Scene::Interface().AddChild("Button").Add<BoxCollider>(Vec2(500));
  ball.object().SetScale(3).position.z = 1;
  ball.layer = 8;
  const Ray ray{{0, 0, -1}, {0, 0, 2}};

  EXPECT_NEAR(Raycast(ray).value().point.z, 0.7f, 1e-4);
  // The scaled ball's surface is 1.7 from the origin, just out of range. The range is in world
  // units: counted in lengths of the direction, which is 2 long, 1.6 would reach it.
  EXPECT_FALSE(Raycast(ray, 1.6f));
  EXPECT_EQ(Raycast(ray, 10, ~(1u << 8)).value().collider->object().name, "Near");
  EXPECT_FALSE(Raycast({{0, 0, -1}, {0, 0, -1}}));
}

}  // namespace
