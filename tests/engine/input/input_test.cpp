/*
 * Sends simulated touches through the input system and checks which object is hit, what its
 * listener hears and what the pointer flags say. Callbacks of the fixture's pads append to one
 * shared list, so the tests compare the order of events as well as their kinds. Touches are either
 * queued by hand, with frames run afterwards, or sent by the support helpers.
 */
#include "engine/input/input.h"

#include "engine/input/touch_listener.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// An object at the interface's origin lies under this touch position, so a pad left at its default
// place is hit up to 50 units to each side.
constexpr Vec2 kMiddle{288, 512};

class InputTest : public EngineTest {
 protected:
  Object& Pad(const std::string& name, Vec2 at = {}, Object& parent = Scene::Interface()) {
    Object& pad = parent.AddChild(name, at);
    pad.Add<BoxCollider>(Vec2(100));
    auto& listener = pad.Add<TouchListener>();
    listener.OnPress.Add([this](Object& on, bool down) { heard.push_back(on.name + (down ? " down" : " up")); });
    listener.OnClick.Add([this](Object& on) { heard.push_back(on.name + " click"); });
    listener.OnDragOver.Add([this](Object& on) { heard.push_back(on.name + " over"); });
    listener.OnDragOut.Add([this](Object& on) { heard.push_back(on.name + " out"); });
    return pad;
  }

  std::vector<std::string> heard;
};

TEST_F(InputTest, TapsQueuedInOneFrameAreEachSeenWhole) {
  Pad("A");
  for (const auto phase : {TouchPhase::Down, TouchPhase::Up, TouchPhase::Down, TouchPhase::Up}) {
    Input::QueueTouch(0, phase, kMiddle);
  }
  // A frame takes one down with its up and leaves the next down queued. The list is emptied after
  // each frame, so the second tap has to arrive in the second frame.
  for (int tap = 0; tap < 2; ++tap) {
    RunFrames();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerUp() && !Input::PointerHeld());
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A down", "A up", "A click"));
  }
  RunFrames();
  EXPECT_FALSE(Input::PointerDown() || Input::PointerUp());
}

TEST_F(InputTest, TheTopmostShownColliderInsideItsClipIsHit) {
  Object& body = Pad("Body", {}, Scene::Stage());
  body.depth = -1;
  Object& first = Pad("First");
  Object& window = Scene::Interface().AddChild("Window");
  Pad("Later", {}, window);
  EXPECT_EQ(Input::HitAt(kMiddle)->name, "Later");

  // The clip begins at x 10, so a touch at x 0 misses Later and reaches First. At x 20 both can be
  // hit, and First wins by its greater depth.
  window.clip = Rect{{10, -50}, {50, 50}};
  EXPECT_EQ(Input::HitAt(kMiddle)->name, "First");
  first.depth = 1;
  EXPECT_EQ(Input::HitAt(kMiddle + Vec2(20, 0))->name, "First");

  first.Hide();
  Press(kMiddle);
  EXPECT_EQ(Input::LastHit()->name, "Body");
  EXPECT_FALSE(Input::HitAt(kMiddle + Vec2(0, 52)));
  Input::SetTouchesEnabled(false);
  EXPECT_FALSE(Input::HitAt(kMiddle));
}

TEST_F(InputTest, AFingerSlidingOverKeysLeavesNoneHeldAndClicksNone) {
  Pad("C");
  Pad("D", {100, 0});
  // The release belongs to the key that was pressed, not to the one under the finger, and D is
  // left before C comes up.
  Drag(kMiddle, {100, 0});
  EXPECT_THAT(heard, ElementsAre("C down", "C out", "D over", "D out", "C up"));
}

TEST_F(InputTest, FingersAreFollowedApart) {
  Pad("C");
  Pad("D", {100, 0});
  Press(kMiddle);
  Press(kMiddle + Vec2(100, 0), 1);
  EXPECT_EQ(Input::Touches().size(), 2);
  Lift(kMiddle + Vec2(100, 0), 1);
  EXPECT_TRUE(Input::PointerHeld());
  Lift(kMiddle);
  EXPECT_THAT(heard, ElementsAre("C down", "D down", "D up", "D click", "C up", "C click"));
}

TEST_F(InputTest, WhatDriftsFromUnderAStillFingerIsClickedButNotWhatIsCovered) {
  Object& pad = Pad("A");
  Press(kMiddle);
  // The box now spans 10 to 110 and no longer holds the finger at 0, yet the click still comes.
  pad.position.y = 60;
  Lift(kMiddle);
  EXPECT_EQ(heard.back(), "A click");

  pad.position.y = 0;
  Press(kMiddle);
  Pad("Popup");
  Lift(kMiddle);
  EXPECT_EQ(heard.back(), "A up");
}

TEST_F(InputTest, AHandlerMayDestroyItsObjectOrThrow) {
  // This handler runs after the recording one, so the press is heard before the object goes; the
  // release then finds no listener.
  Pad("A").Get<TouchListener>()->OnPress.Add([](Object& pad, bool) {
    pad.Destroy();
    throw std::runtime_error("broken");
  });
  ExpectErrors(1);
  TapAt(kMiddle);
  EXPECT_THAT(heard, ElementsAre("A down"));
  EXPECT_THAT(Collider::Live(), IsEmpty());
}

}  // namespace
