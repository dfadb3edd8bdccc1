/*
 * Runs tweener components and Tween handles on one box in the interface and checks its values at
 * chosen moments, along with how often they finish. The tests run the frames themselves, so the
 * value at a moment can be worked out from delay, duration and number of legs.
 */
#include "engine/tween/tween.h"

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class TweenTest : public EngineTest {
 protected:
  void Count() { ++finished; }

  Object& box = Scene::Interface().AddChild("Box");
  int finished = 0;
};

TEST_F(TweenTest, ASliderFillMovesOnLaterFramesEndsAtExactlyFullAndCanBeReplayedFromItsEnd) {
  auto& slider = box.Add<Slider>(box.Add<Sprite>());
  // The end is the float just below 1, yet the slider must read exactly 1; the second run, towards
  // 2, must stop there as well.
  auto& fill = box.Add<TweenSlider>(0.7f, std::nextafter(1.f, 0.f), 0.5f);
  fill.OnFinished.Add([&] {
    EXPECT_EQ(slider.Value(), 1);
    if (++finished > 1) return;
    fill.to = 2;
    fill.Restart();
  });
  fill.Restart();
  EXPECT_EQ(slider.Value(), 0.7f);
  RunFor(2);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(fill.Enabled());
}

TEST_F(TweenTest, ATweenerWaitsOutItsDelayReversesAndIsReusedByBegin) {
  auto& fade = box.Add<TweenAlpha>(1.f, 0.f, 1.f);
  fade.delay = 1;
  fade.PlayForward();
  RunFor(1.5);
  EXPECT_NEAR(box.alpha, 0.5f, 0.03);
  fade.PlayReverse();
  // From 0.5 the way back takes half a second, so 0.6 is enough only if the delay is not waited
  // out again.
  RunFor(0.6);
  EXPECT_EQ(box.alpha, 1);

  EXPECT_EQ(&BeginTween<TweenAlpha>(box, 0, 0.25f), &fade);
  EXPECT_EQ(box.alpha, 0.25f);
}

TEST_F(TweenTest, EachLegCountsAndTheStartIsReadAfterTheDelayAlsoWhileHidden) {
  Tween::To(box, 1).PositionBy({0, 10, 0}).Scale(2).PingPong(2).Delay(1).OnComplete(&box, [&] { Count(); });
  box.MoveTo({0, 100}).Hide();
  // The delay ends at 1, the first leg at 2, and at 2.5 the second is halfway back from 110 to
  // 100.
  RunFor(2.5);
  EXPECT_NEAR(box.position.y, 105, 0.3);
  RunFor(1);
  EXPECT_EQ(box.position.y, 100);
  EXPECT_EQ(box.scale, Vec3(1));
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, CompleteAndDestroyAreSafeInEveryState) {
  Tween tween = Tween::To(box, 1).Alpha(0);
  tween.OnComplete(&box, [&] {
    Count();
    tween.Complete();
    tween.Destroy();
    tween = Tween::To(box, 1).ScaleBy(Vec3(1)).PingPong().OnComplete(&box, [&] { Count(); });
  });
  tween.Complete();
  EXPECT_EQ(box.alpha, 0);
  RunFor(0.5);
  const Vec3 stopped_at = box.scale;
  // A live tween, a second handle to it once destroyed, and an empty one. The live one swings
  // without end, so Complete leaves it where it is.
  for (const Tween& each : {tween, tween, Tween()}) {
    each.Complete();
    each.Destroy();
    RunFrames();
  }
  EXPECT_GT(stopped_at.x, 1.4f);
  EXPECT_EQ(box.scale, stopped_at);
  EXPECT_EQ(finished, 1);

  tween = Tween::To(box, 1).Alpha(1);
  box.Destroy();
  RunFrames();
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ReversedAndInstantTweensApplyAtOnceAndAlphaMayOvershoot) {
  Tween::To(box, 0).Scale(3);
  Tween::From(box, 1).Alpha(0).Eased(Ease::BackOut);
  EXPECT_EQ(box.scale, Vec3(3));
  EXPECT_EQ(box.alpha, 0);
  RunFor(0.6);
  EXPECT_GT(box.alpha, 1.05f);
  RunFor(0.5);
  EXPECT_EQ(box.alpha, 1);
}

TEST_F(TweenTest, AKeptShakeStopsWithGameTimeEndsWhereItBeganAndRestarts) {
  box.angles.z = 30;
  const Tween shake = Tween::To(box, 1).ShakeAngles({0, 0, 10}).Keep().OnComplete(&box, [&] { Count(); });
  RunFrames(2);
  Clock::SetTimeScale(0);
  RunFor(2);
  EXPECT_NE(box.angles.z, 30);
  Clock::SetTimeScale(1);
  RunFor(2);
  // Keep() is what leaves a finished shake there to be restarted.
  shake.Restart();
  RunFor(2);
  EXPECT_EQ(box.angles.z, 30);
  EXPECT_EQ(finished, 2);
}

}  // namespace
