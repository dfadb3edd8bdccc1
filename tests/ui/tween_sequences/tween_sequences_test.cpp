/*
 * Plays tweens in sequences, groups and loops and records the order in which they finish. Fades
 * add a letter to a shared story and their container adds an exclamation mark, so a short string
 * tells what ran, in what order and whether the whole came to an end. Playback is started and
 * stopped by showing and hiding the holder object that carries the container.
 */
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "ui/tween_sequences/reset_tween.h"
#include "ui/tween_sequences/tween_loop_sequence.h"
#include "ui/tween_sequences/tween_sequence.h"
#include "ui/tween_sequences/tween_slider_colored.h"

namespace {

using namespace engine;
using namespace tollimo;

class TweenSequencesTest : public EngineTest {
 protected:
  // Hidden from the start, so that nothing plays while a test is still filling the container.
  TweenSequencesTest() { holder.Hide(); }

  /// Each writes its letter to the story when it finishes.
  TweenAlpha& Fade(char letter, float seconds) {
    // The fade lives on an object of its own, not under the holder, so hiding the holder doesn't
    // hide it directly.
    auto& fade = Scene::Interface().AddChild("Faded").Add<TweenAlpha>(0.f, 1.f, seconds);
    fade.OnFinished.Add([this, letter] { story += letter; });
    return fade;
  }

  template <class T>
  T& Container() {
    T& container = holder.Add<T>();
    container.OnFinished.Add([this] { story += '!'; });
    return container;
  }

  // Plays twice, because a container has to start from the beginning whenever it is shown.
  // Enabling it before Show() covers one that was left disabled, and emptying the story separates
  // the two runs.
  void ExpectOnEachShowing(Tweener& container, const std::string& expected) {
    for (int showing = 0; showing < 2; ++showing) {
      container.SetEnabled(true);
      holder.Show();
      RunFor(10);
      holder.Hide();
      EXPECT_EQ(std::exchange(story, {}), expected);
    }
  }

  Object& holder = Scene::Interface().AddChild("Holder");
  std::string story;
};

TEST_F(TweenSequencesTest, ASequencePlaysInOrderAndStopsAtAGap) {
  auto& sequence = Container<TweenSequence>();
  sequence.tweeners = {Fade('a', 2), Fade('b', 1), Fade('c', 0.5f)};
  ExpectOnEachShowing(sequence, "abc!");
  sequence.tweeners[1]->object().Destroy();
  // With the second step destroyed, neither c nor the closing mark may follow.
  ExpectOnEachShowing(sequence, "a");
}

TEST_F(TweenSequencesTest, AConcurrentGroupFinishesWithItsSlowest) {
  auto& group = Container<TweenConcurrent>();
  group.tweeners = {Fade('a', 2), Fade('b', 1)};
  // Both start together: b ends after 1 second, a after 2, and only then the group.
  ExpectOnEachShowing(group, "ba!");
}

TEST_F(TweenSequencesTest, AStepIsCutShortWhenItsTimeIsUp) {
  auto& steps = Container<TweenLoopSequence>();
  // The 3 seconds of b exceed the time a step gets, so the loop moves on to c and b never writes
  // its letter.
  steps.tweenList = {Fade('a', 1), Fade('b', 3), Fade('c', 1)};
  steps.Loop = false;
  ExpectOnEachShowing(steps, "ac!");
}

TEST_F(TweenSequencesTest, ALoopOfGroupsPausesBetweenStepsAndKeepsItsPlaceWhileHidden) {
  auto& loop = Container<TweenLoopSequence>();
  loop.IncludeOtherTweens = true;
  loop.delayBetweenTween = 0.5f;
  for (const char letter : {'a', 'b', 'c'}) {
    loop.tweenGrpList.emplace_back(holder.Add<TweenGroups>())->tweenAlpha = Fade(letter, 1);
  }
  holder.Show();
  // A fade of 1 second and a pause of 0.5 make 1.5 seconds a step, so 6.5 seconds hold four
  // finished steps and part of the fifth. That step, b, must then wait while hidden and finish
  // after the holder returns.
  RunFor(6.5);
  holder.Hide();
  RunFor(5);
  EXPECT_EQ(story, "abca");
  holder.Show();
  RunFor(1.2);
  EXPECT_EQ(story, "abcab");
}

TEST_F(TweenSequencesTest, HidingFinishesASliderAndShowingResetsWhatIsListed) {
  auto& slider = holder.Add<Slider>(holder.Add<Sprite>());
  holder.Add<TweenSliderColored>(0.f, 0.8f, 2.f).PlayForward();
  auto& fade = Fade('a', 1);
  // The empty entry must be skipped without keeping the fade after it from being reset.
  holder.Add<ResetTween>().tweenlist = {nullptr, fade};
  holder.Show();
  EXPECT_FALSE(fade.ActiveSelf());
  EXPECT_EQ(fade.Value(), 0);

  RunFor(1);
  EXPECT_NEAR(slider.Value(), 0.4f, 0.02);
  holder.Hide();
  // Hiding jumps to the end value: halfway through its 2 seconds the slider stood at 0.4, and it
  // must not stay there.
  EXPECT_EQ(slider.Value(), 0.8f);
}

}  // namespace
