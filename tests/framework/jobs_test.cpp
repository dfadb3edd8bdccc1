/*
 * Follows jobs and the dispatcher frame by frame through one shared string. Routines add a letter
 * for each step, and completion callbacks add whether the job was done or killed. A test runs some
 * frames, takes the string and compares it, so both the order and the frame of each step are
 * checked.
 */
#include <thread>

#include "engine/scene/scene.h"
#include "framework/jobs/dispatcher.h"
#include "framework/jobs/job.h"
#include "support/engine_test.h"

namespace tollimo {
namespace {

class JobTest : public EngineTest {
 protected:
  /// Notes each letter, and waits after it.
  engine::Routine Spell(std::string letters, float pause = 0) {
    // The letters are passed by value, so the routine owns them across its waits; a reference to a
    // temporary would dangle by then.
    for (const char letter : letters) {
      if (letter == '!') throw std::runtime_error("broken");
      trace += letter;
      co_await engine::Seconds(pause);
    }
  }
  engine::Routine SpellAfter(engine::Routine first, std::string letters) {
    co_await std::move(first);
    trace += letters;
  }
  std::shared_ptr<Job> Start(engine::Routine routine) {
    auto job = Job::Create(std::move(routine));
    // A new job takes its first step in a later frame, so a callback added here is in time.
    job->OnJobComplete.Add([this](bool killed) { trace += killed ? "(killed)" : "(done)"; });
    return job;
  }
  std::string After(int frames) {
    RunFrames(frames);
    return std::exchange(trace, {});
  }
  std::string trace;
};

TEST_F(JobTest, RunsUnheldFromTheNextFrameAndThroughASceneLoad) {
  Start(Spell("abc"));
  EXPECT_EQ(After(0), "");
  EXPECT_EQ(After(1), "a");
  engine::Scene::Register("next", [] {});
  engine::Scene::Load("next");
  EXPECT_EQ(After(10), "bc(done)");
}

TEST_F(JobTest, PausesAndIsKilledBetweenSteps) {
  // Killed before its first step, the job notes no letter but still reports its end.
  Start(Spell("never"))->Kill();
  EXPECT_EQ(After(1), "(killed)");

  const auto job = Start(Spell("abc"));
  EXPECT_EQ(After(1), "a");
  job->Pause();
  EXPECT_EQ(After(5), "");
  EXPECT_EQ(job->ToString(), "[Job: IsRunning=True, IsPaused=True]");
  job->UnPause();
  EXPECT_EQ(After(1), "b");
  job->Pause();
  // A paused job can be killed and reports it without being resumed.
  job->Kill();
  EXPECT_EQ(After(5), "(killed)");
}

TEST_F(JobTest, ATimeOutDoesNotCutTheWaitShort) {
  const auto job = Start(Spell("ab", 2));
  EXPECT_THROW(job->Kill(-1), std::invalid_argument);
  job->Kill(0.5f);
  // The job stops counting as running after half a second, but its report waits until the two
  // seconds after the first letter are over. The second letter is never noted.
  EXPECT_EQ(After(60), "a");
  EXPECT_FALSE(job->IsRunning());
  EXPECT_EQ(After(70), "(killed)");
}

TEST_F(JobTest, ChildrenRunLastFirstAndOutliveAKill) {
  const auto job = Start(Spell("p"));
  job->CreateAndAddChildJob(Spell("aa"));
  const auto removed = job->CreateAndAddChildJob(Spell("x"));
  // The same child is added a second time, and the single removal below must leave nothing of it.
  job->AddChildJob(removed);
  job->CreateAndAddChildJob(Spell("bb"));
  job->RemoveChildJob(removed);
  // The kill falls in the middle of the last added child. The rest of it and the earlier child
  // still run, and the report comes after them.
  ASSERT_TRUE(RunUntil([this] { return trace == "pb"; }));
  job->Kill();
  EXPECT_EQ(After(20), "pbbaa(killed)");
}

TEST_F(JobTest, AnErrorOrKillAllReportsNoCompletionButFreesAWaiter) {
  ExpectErrors(2);
  const auto job = Start(Spell("a!"));
  EXPECT_EQ(After(5), "a");
  // A job that broke goes on counting as running and reports no completion.
  EXPECT_TRUE(job->IsRunning());

  // The awaited job breaks after its first letter, yet the routine waiting for it continues and
  // completes.
  Start(SpellAfter(Job::CreateAsRoutine(Spell("b!")), "c"));
  EXPECT_EQ(After(10), "bc(done)");

  Start(Spell("abc"));
  RunFrames();
  JobManager::KillAllJobs();
  EXPECT_EQ(After(5), "a");
}

TEST_F(JobTest, TheDispatcherRunsOneActionAFrameOnTheMainThread) {
  ExpectErrors(2);
  // Asking for the dispatcher before it is set up throws, while setting it up twice is allowed.
  EXPECT_THROW(Dispatcher::Instance(), std::logic_error);
  Dispatcher::Initialize();
  Dispatcher::Initialize();

  const auto mainThread = std::this_thread::get_id();
  std::promise<bool> queuedElsewhere;
  Dispatcher::Instance().ToBackgroundThread([&] {
    Dispatcher::Instance().ToMainThread([&] {
      trace += std::this_thread::get_id() == mainThread ? "a" : "?";
      Dispatcher::Instance().ToMainThreadAfterDelay(2, [&] { trace += "late"; });
    });
    Dispatcher::Instance().ToMainThread([] { throw std::runtime_error("broken"); });
    Dispatcher::Instance().ToMainThread([&] { trace += "b"; });
    queuedElsewhere.set_value(std::this_thread::get_id() != mainThread);
  });
  // The promise is set after the three actions are queued, so waiting for it fixes their order
  // before the first frame runs.
  EXPECT_TRUE(queuedElsewhere.get_future().get());
  // The empty frame belongs to the action that throws: it uses up its turn and does not stop the
  // next one.
  for (const char* expected : {"a", "", "b"}) EXPECT_EQ(After(1), expected);
  // The delay began in the first frame, so its two seconds end only after these frames.
  EXPECT_EQ(After(119), "");
  EXPECT_EQ(After(4), "late");
}

}  // namespace
}  // namespace tollimo
