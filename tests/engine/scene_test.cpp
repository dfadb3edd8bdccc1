/*
 * Runs a scene frame by frame with probe components that write down their steps, and compares the
 * list with the order that the scene, frame loop, routines, delayed calls, events and background
 * loads should give. Probes and handlers share the list, and reading it empties it, so an
 * expectation covers what has happened since the last reading. A frame is a sixtieth of a second
 * of game time, so waits can be counted in frames.
 */
#include "engine/scene/scene.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> steps;
std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

/// Notes each of its steps under its object's name.
struct Probe : Component {
  int order = 0;
  std::function<void()> each_frame;

  void Note(const std::string& step) { steps.push_back(object().name + " " + step); }
  void OnCreate() override { Note("create"); }
  void OnShow() override { Note("show"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override {
    if (each_frame) each_frame();
  }
  void OnHide() override { Note("hide"); }
  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }
  void OnQuit() override { Note("quit"); }
  void OnDestroy() override { Note("destroy"); }
  int StartOrder() const override { return order; }

  void Later(const std::string& name, float delay) {
    // The name is captured by value because the call runs in a later frame, when the caller's
    // string may be gone.
    Invoke(name, delay, [=, this] { Note(name); });
  }
  // Notes 1 before its first wait and waits after each number, also the last: Count(2) notes at 0
  // and 0.1 seconds and ends at 0.2.
  Routine Count(int to) {
    for (int i = 1; i <= to; ++i) {
      Note(std::to_string(i));
      co_await Seconds(0.1f);
    }
  }
  Routine CountThenHide() {
    co_await Count(2);
    Hide();
    // Hiding ends the routine, but it can be dropped only where it is suspended; without this wait
    // the note below would still run in the same step.
    co_await NextFrame();
    Note("too late");
  }
};

class SceneTest : public EngineTest {
 protected:
  static Probe& Make(const std::string& name, Object& parent = Scene::World()) {
    return parent.AddChild(name).Add<Probe>();
  }
  // The frame run here is one for the whole scene, and the steps thrown away are those of every
  // probe, so take any that matter before calling this.
  static Probe& MakeStarted(const std::string& name) {
    Probe& probe = Make(name);
    RunFrames();
    TakeSteps();
    return probe;
  }
};

TEST_F(SceneTest, AllAreCreatedBeforeAnyIsShownAndStartInTheirOrder) {
  Handle<Probe> hidden;
  // Probes made inside Build are created after the function returns, so the order and the hiding
  // set here are in force before any step.
  Scene::Build([&] {
    Make("last").order = 1;
    Make("first");
    hidden = Make("hidden");
    hidden->Hide();
  });
  EXPECT_THAT(TakeSteps(), ElementsAre("last create", "first create", "last show", "first show"));
  RunFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("first start", "last start"));

  hidden->Show();
  hidden->Show();
  EXPECT_THAT(TakeSteps(), ElementsAre("hidden create", "hidden show"));
  RunFrames();
  hidden->Hide();
  hidden->Show();
  RunFrames();
  // Starting waits for a frame and happens once; hiding and showing again does not repeat it.
  EXPECT_THAT(TakeSteps(), ElementsAre("hidden start", "hidden hide", "hidden show"));
}

TEST_F(SceneTest, ADisabledComponentIsCreatedButStepsOnlyOnceEnabled) {
  Handle<Probe> fill;
  Scene::Build([&] {
    fill = Make("fill");
    fill->SetEnabled(false);
  });
  int frames = 0;
  fill->each_frame = [&] { ++frames; };
  // Delayed calls do not depend on being enabled: this one runs, while each_frame and the pause
  // steps are held back.
  fill->Later("call", 0);
  RunFrames();
  FrameLoop::Pause();
  FrameLoop::Resume();
  EXPECT_THAT(TakeSteps(), ElementsAre("fill create", "fill call"));

  fill->SetEnabled(true);
  fill->SetEnabled(true);
  RunFrames();
  fill->SetEnabled(false);
  fill->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("fill show", "fill start", "fill hide", "fill show"));
  EXPECT_EQ(frames, 2);
}

TEST_F(SceneTest, PauseResumeAndQuitReachOnlyWhatIsShown) {
  Probe& room = MakeStarted("room");
  Probe& lamp = Make("lamp", room.object());
  MakeStarted("meter");
  room.Hide();
  EXPECT_TRUE(lamp.ActiveSelf() && !lamp.ActiveInHierarchy());
  TakeSteps();

  // A resume with nothing paused and a second pause pass unnoticed. Quitting a running loop pauses
  // it first, then destroys the scene; room and lamp are already hidden, so they get no second
  // hide step.
  FrameLoop::Resume();
  FrameLoop::Pause();
  FrameLoop::Pause();
  FrameLoop::Resume();
  FrameLoop::Quit();
  EXPECT_THAT(TakeSteps(), ElementsAre("meter pause", "meter resume", "meter pause", "meter quit", "room destroy",
                                       "lamp destroy", "meter hide", "meter destroy"));
}

TEST_F(SceneTest, WhatIsDestroyedReadsAsAbsentAndTakesItsWorkWithIt) {
  const Handle<Probe> probe = MakeStarted("cell");
  Event<int> event;
  event.Add(probe.Get(), [&](int) { steps.push_back("event"); });
  // Due in the first frame, but each_frame destroys the probe earlier in that frame, so the call
  // is dropped with it.
  probe->Later("call", 0);
  probe->each_frame = [&] { probe->object().Destroy(); };
  RunFrames(2);
  event(1);
  EXPECT_THAT(TakeSteps(), ElementsAre("cell hide", "cell destroy"));
  EXPECT_FALSE(probe || Scene::Find("cell"));
  EXPECT_THROW(probe->Show(), std::logic_error);
}

TEST_F(SceneTest, AnErrorIsLoggedWithItsObjectAndTheFrameGoesOn) {
  MakeStarted("broken").each_frame = [] { throw std::runtime_error("no milk"); };
  MakeStarted("sound").each_frame = [] { steps.push_back("frame"); };
  RunFrames();
  // The broken probe throws in two frames: the one that MakeStarted runs for "sound", and the one
  // above.
  ExpectErrors(2);
  EXPECT_THAT(LogText(), HasSubstr("[World/broken] no milk"));
  EXPECT_THAT(TakeSteps(), ElementsAre("frame"));
}

TEST_F(SceneTest, DelayedCallsKeepTheirOrderAndOutliveHiding) {
  Probe& piano = MakeStarted("piano");
  piano.Later("note", 0.1f);
  piano.Later("end", 0.1f);
  piano.Later("note", 0.09f);
  piano.Later("cancelled", 0.05f);
  piano.Later("cancelled", 0.06f);
  piano.CancelInvoke("cancelled");
  piano.Hide();
  // Five frames reach 0.083 seconds, short of 0.09; the sixth reaches 0.1, where all three are
  // due. They run by due time, and those due together in the order they were added.
  RunFrames(5);
  EXPECT_THAT(TakeSteps(), ElementsAre("piano hide"));
  RunFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("piano note", "piano note", "piano end"));
  EXPECT_FALSE(piano.IsInvoking("note"));
}

TEST_F(SceneTest, ARepeatingCallCatchesUpAndADelayOfZeroWaitsAFrame) {
  Probe& credits = MakeStarted("credits");
  int scrolled = 0;
  credits.InvokeRepeating("Scroll", 0.01f, 0.01f, [&] { ++scrolled; });
  credits.Invoke("Outer", 0, [&] { credits.Later("inner", 0); });
  RunFrames();
  EXPECT_THAT(TakeSteps(), IsEmpty());
  RunFrames(59);
  EXPECT_THAT(TakeSteps(), ElementsAre("credits inner"));
  // Sixty frames are one second, or 100 periods of 0.01, so some frames make two calls to catch
  // up.
  EXPECT_EQ(scrolled, 100);
}

TEST_F(SceneTest, RoutinesRunAtOnceNestAndEndWhenHidden) {
  Probe& probe = MakeStarted("r");
  probe.StartRoutine(probe.CountThenHide());
  EXPECT_THAT(TakeSteps(), ElementsAre("r 1"));
  RunFor(1);
  EXPECT_THAT(TakeSteps(), ElementsAre("r 2", "r hide"));
  // Started while hidden, this routine does nothing; the one "r 1" below comes from the count
  // started after Show().
  probe.StartRoutine(probe.Count(1));
  probe.Show();
  probe.StartRoutine("Count", probe.Count(5));
  probe.StopRoutine("Count");
  RunFor(1);
  EXPECT_THAT(TakeSteps(), ElementsAre("r show", "r 1"));
}

TEST_F(SceneTest, ATimeScaleOfZeroStopsWaitsButNotFrames) {
  Probe& probe = MakeStarted("r");
  int frames = 0;
  probe.each_frame = [&] { ++frames; };
  probe.StartRoutine(probe.Count(2));
  probe.Later("call", 0);
  Clock::SetTimeScale(0);
  RunFor(1);
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(Clock::UtcSeconds(), kStartUtc + 1);
  EXPECT_THAT(TakeSteps(), ElementsAre("r 1"));
  Clock::SetTimeScale(1);
  RunFor(0.1);
  EXPECT_THAT(TakeSteps(), ElementsAre("r call", "r 2"));
}

TEST_F(SceneTest, EventsMayBeChangedAndRaisedFromTheirOwnHandlers) {
  Event<int> event;
  Connection second{};
  event.Add([&](int depth) {
    steps.push_back("first " + std::to_string(depth));
    if (depth > 0) return;
    event.Remove(second);
    event.Add([] { steps.push_back("third"); });
    event(1);
  });
  second = event.Add([] { steps.push_back("second"); });
  // The first handler removes the second before its turn and raises the event again, which runs
  // "first 1" and the new "third". Back in the outer raise, "third" is not called, as it was added
  // after that raise began.
  event(0);
  EXPECT_THAT(TakeSteps(), ElementsAre("first 0", "first 1", "third"));
}

TEST_F(SceneTest, ABackgroundLoadWaitsAtNineTenthsAndKeepsPersistentObjects) {
  int prepared = 0;
  Scene::Register(
      "Main", [] { Make("house"); }, std::vector<Preparation>(20, [&] { ++prepared; }));
  MakeStarted("splash");
  MakeStarted("initialiser").object().persistent = true;
  const auto load = Scene::LoadInBackground("Main");
  RunFor(1);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_EQ(prepared, 20);
  EXPECT_THAT(TakeSteps(), IsEmpty());
  // One frame then does the whole change: the old objects go, the new scene is created, shown and
  // started, and the persistent one gets no step.
  load->allow_activation = true;
  RunFrames();
  EXPECT_TRUE(load->is_done);
  EXPECT_THAT(TakeSteps(), ElementsAre("splash hide", "splash destroy", "house create", "house show", "house start"));
}

// A long preparation, such as a catalogue of thousands of records, leaves the rest of its share to later frames; one
// that throws is logged, and all the others are still made.
TEST_F(SceneTest, ABackgroundLoadGivesALongPreparationItsOwnFrameAndOutlivesOneThatThrows) {
  std::vector<int> frames;
  int frame = 0;
  std::vector<Preparation> preparations(12, [&] { frames.push_back(frame); });
  preparations[0] = [&] {
    frames.push_back(frame);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  };
  preparations[5] = [] { throw std::runtime_error("a broken file"); };
  Scene::Register(
      "Main", [] {}, preparations);
  ExpectErrors(1);
  const auto load = Scene::LoadInBackground("Main");
  for (; frame < 20; ++frame) RunFrames();
  EXPECT_EQ(load->progress, 0.9f);
  // Ten plain ones and the long one; the sixth throws before it records anything.
  ASSERT_EQ(frames.size(), 11u);
  EXPECT_LT(frames[0], frames[1]);
  EXPECT_THAT(LogText(), HasSubstr("a broken file"));
}

// A preparation that reads a long document a slice at a time is called again in later frames until it is done, and
// the scene waits for it.
TEST_F(SceneTest, APreparationThatIsNotDoneGoesOnInTheNextFrames) {
  std::vector<int> slices;
  int frame = 0, others = 0;
  std::vector<Preparation> preparations(6, [&] { ++others; });
  preparations[2] = [&](Preparation::Until until) {
    EXPECT_GT(until, std::chrono::steady_clock::now());
    slices.push_back(frame);
    return slices.size() == 4;
  };
  Scene::Register(
      "Main", [] {}, preparations);
  const auto load = Scene::LoadInBackground("Main");
  // Called once a frame, the slow one has had at most three of its four slices, so the load cannot
  // have reached its waiting point.
  for (; frame < 3; ++frame) RunFrames();
  EXPECT_LT(load->progress, 0.9f);
  for (; frame < 10; ++frame) RunFrames();
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_EQ(others, 5);
  ASSERT_EQ(slices.size(), 4u);
  for (std::size_t n = 1; n < slices.size(); ++n) EXPECT_LT(slices[n - 1], slices[n]);
}

}  // namespace
}  // namespace engine
