#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tollimo {

/// A routine that belongs to no scene object and can be paused, killed and given children. A started job keeps itself
/// alive. Its first step runs on the frame after its start; a kill takes effect when the current wait is over.
class Job : public std::enable_shared_from_this<Job> {
 public:
  /// Raised once, with whether the job was killed. Not raised when the routine throws.
  engine::Event<bool> OnJobComplete;

  static std::shared_ptr<Job> Create(engine::Routine routine, bool shouldStart = true);
  /// Runs the routine as a job for the caller to `co_await`.
  static engine::Routine CreateAsRoutine(engine::Routine routine);

  void Start();
  engine::Routine StartAsRoutine();

  /// Children run after the job's own work, one by one, the last added first.
  std::shared_ptr<Job> CreateAndAddChildJob(engine::Routine routine);
  void AddChildJob(std::shared_ptr<Job> childJob);
  void RemoveChildJob(const std::shared_ptr<Job>& childJob);

  void Pause() { _paused = true; }
  void UnPause() { _paused = false; }
  void Kill();
  /// A time-out, in real seconds. Throws std::invalid_argument for a negative one.
  void Kill(float delayInSeconds);

  bool IsRunning() const { return _running && !IsTimedOut(); }
  bool IsPaused() const { return _paused && !IsTimedOut(); }
  std::string ToString() const;

 private:
  explicit Job(engine::Routine routine) : _Routine(std::move(routine)) {}
  bool IsTimedOut() const;
  static engine::Routine DoWork(std::shared_ptr<Job> job, std::shared_ptr<void> atWork);
  static engine::Routine RunChildJobs(std::shared_ptr<Job> job);
  static engine::Routine StartAndWait(std::shared_ptr<Job> job);

  engine::Routine _Routine;
  std::vector<std::shared_ptr<Job>> _ChildJobStack;
  /// Expires when the work ends, however it does.
  std::weak_ptr<void> _atWork;
  double _killTime = std::numeric_limits<double>::infinity();
  bool _IsJobKilled = false;
  bool _running = false;
  bool _paused = false;
};

/// The scene component that all jobs run on. It survives scene loads.
class JobManager final : public engine::Component {
 public:
  static JobManager& Instance();
  /// Ends every job where it stands, without reporting completion.
  static void KillAllJobs();

 private:
  void OnQuit() override;
};

}  // namespace tollimo
