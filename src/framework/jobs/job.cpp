/*
 * Steps a routine by hand from a second routine that runs on the JobManager, so that a job can be
 * paused, killed or timed out between steps. Start launches DoWork, which advances the routine,
 * then runs the children and finally raises OnJobComplete. DoWork holds a token for as long as it
 * exists, and the job's weak pointer to it tells Start and StartAndWait whether work is still
 * under way.
 */
#include "framework/jobs/job.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "framework/jobs/dispatcher.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

engine::Handle<JobManager> _Instance;

}  // namespace

std::shared_ptr<Job> Job::Create(engine::Routine routine, bool shouldStart) {
  std::shared_ptr<Job> job(new Job(std::move(routine)));
  if (shouldStart) job->Start();
  return job;
}

engine::Routine Job::CreateAsRoutine(engine::Routine routine) {
  return Create(std::move(routine), false)->StartAsRoutine();
}

void Job::Start() {
  if (IsTimedOut()) Kill();
  _running = true;
  // A living token means DoWork has not ended, so a repeated Start does not set a second loop on
  // the same routine.
  if (!_atWork.expired()) return;
  const auto atWork = std::make_shared<bool>();
  _atWork = atWork;
  JobManager::Instance().StartRoutine(DoWork(shared_from_this(), atWork));
}

engine::Routine Job::StartAsRoutine() { return StartAndWait(shared_from_this()); }

engine::Routine Job::StartAndWait(std::shared_ptr<Job> job) {
  job->Start();
  // Waits for the token rather than for IsRunning, so the wait also ends if the routine throws.
  // The raw pointer stays valid because this coroutine holds job.
  const engine::Wait end = engine::Until([started = job.get()] { return started->_atWork.expired(); });
  co_await end;
}

engine::Routine Job::DoWork(std::shared_ptr<Job> job, [[maybe_unused]] std::shared_ptr<void> atWork) {
  co_await engine::NextFrame();
  engine::Routine& routine = job->_Routine;
  while (job->IsRunning()) {
    if (job->IsPaused()) {
      co_await engine::NextFrame();
      continue;
    }
    if (!routine.Done()) routine.Step();
    if (!routine.Done()) {
      // Takes over the inner routine's own wait, including whether it is for the end of the frame,
      // so that Step is not called too soon.
      const engine::Wait sameWait{[&routine] { return !routine.IsWaiting(); }, routine.IsWaitingForEndOfFrame()};
      co_await sameWait;
      continue;
    }
    if (!job->_ChildJobStack.empty()) co_await RunChildJobs(job);
    job->_running = false;
  }
  // A time-out stops the loop without setting _IsJobKilled. Kill sets it here, so that the event
  // reports the job as killed.
  if (job->IsTimedOut()) job->Kill();
  // Whoever keeps the job must not keep what its routine held, such as a request on the wire.
  routine = {};
  job->OnJobComplete(job->_IsJobKilled);
}

engine::Routine Job::RunChildJobs(std::shared_ptr<Job> job) {
  // The stack is looked at again after each child, so one added in the meantime runs next.
  while (!job->_ChildJobStack.empty()) {
    const std::shared_ptr<Job> child = job->_ChildJobStack.back();
    job->_ChildJobStack.pop_back();
    co_await child->StartAsRoutine();
  }
}

std::shared_ptr<Job> Job::CreateAndAddChildJob(engine::Routine routine) {
  auto child = Create(std::move(routine), false);
  AddChildJob(child);
  return child;
}

void Job::AddChildJob(std::shared_ptr<Job> childJob) { _ChildJobStack.push_back(std::move(childJob)); }
void Job::RemoveChildJob(const std::shared_ptr<Job>& childJob) { std::erase(_ChildJobStack, childJob); }

void Job::Kill() {
  _IsJobKilled = true;
  _running = _paused = false;
  _killTime = std::numeric_limits<double>::infinity();
}

void Job::Kill(float delayInSeconds) {
  // Written as a negation so that NaN, which fails every comparison, is rejected too.
  if (!(delayInSeconds >= 0)) throw std::invalid_argument("A time-out cannot be negative");
  // The earliest deadline wins: a call with 10 straight after one with 5 leaves 5 seconds.
  // Fractions of a millisecond are cut off, so 1.2345 becomes 1.234 seconds.
  _killTime = std::min(_killTime, engine::Clock::RealTime() + std::trunc(delayInSeconds * 1000) / 1000.0);
}

bool Job::IsTimedOut() const { return engine::Clock::RealTime() >= _killTime; }

std::string Job::ToString() const {
  return Util::Format("[Job: IsRunning={0}, IsPaused={1}]", IsRunning(), IsPaused());
}

JobManager& JobManager::Instance() {
  if (!_Instance) {
    _Instance = engine::Scene::World().GetInChildren<JobManager>();
    if (!_Instance) _Instance = engine::Scene::World().AddChild("JobManager").Add<JobManager>();
    _Instance->object().persistent = true;
    // The first use of the manager also sets up the Dispatcher, so code that starts jobs need not
    // do it.
    Dispatcher::Initialize();
  }
  return *_Instance;
}

void JobManager::KillAllJobs() { Instance().StopAllRoutines(); }

void JobManager::OnQuit() { _Instance = nullptr; }

}  // namespace tollimo
