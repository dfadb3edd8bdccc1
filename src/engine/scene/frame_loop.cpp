/*
 * Drives a frame in a fixed order: clock, starts, input, posted work, services, component steps,
 * delayed calls, routines, tweens, late steps, end work and the freeing of destroyed objects.
 * Systems hook into it with Each, which lasts for every later frame, or Post, which runs once.
 * Pausing and quitting pass through LifeCycle and then raise their events; resuming goes the other
 * way round.
 */
#include "engine/scene/frame_loop.h"

#include <array>
#include <deque>
#include <utility>

#include "engine/resources/log.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

struct State {
  // One queue for each Phase, indexed by its value. A deque's push_back leaves references to its
  // elements valid, so work that adds more work to its own phase is not moved while it runs.
  std::array<std::deque<std::function<void()>>, 4> work;
  std::vector<std::function<void()>> posted;
  Event<bool> on_pause_changed;
  Event<> on_quit_done;
  bool paused = false, quit_requested = false;
  int frame_rate = 60;
};

State& TheState() {
  static State& state = *new State;
  return state;
}

void RunPhase(Phase phase) {
  const auto& work = TheState().work[static_cast<int>(phase)];
  // By index, because a system may first be used, and so add itself, from within another.
  for (std::size_t i = 0; i < work.size(); ++i) Guard("FrameLoop", work[i]);
}

}  // namespace

void FrameLoop::Step(double real_seconds) {
  // Taken out before anything runs, so work posted during this frame waits for the next one and
  // cannot disturb the loop below.
  const auto posted = std::exchange(TheState().posted, {});
  Clock::Advance(real_seconds);
  LifeCycle::RunStarts();
  RunPhase(Phase::Input);
  for (const auto& work : posted) Guard("FrameLoop", work);
  RunPhase(Phase::Services);
  LifeCycle::RunStarts();
  LifeCycle::RunFrame();
  Scheduler::RunCalls();
  Scheduler::RunRoutines(false);
  RunPhase(Phase::Tweens);
  // What was shown in this frame starts before it is first drawn.
  LifeCycle::RunStarts();
  LifeCycle::RunLateFrame();
  Scheduler::RunRoutines(true);
  RunPhase(Phase::End);
  LifeCycle::FreeDestroyed();
}

void FrameLoop::Each(Phase phase, std::function<void()> work) {
  TheState().work[static_cast<int>(phase)].push_back(std::move(work));
}

void FrameLoop::Post(std::function<void()> work) { TheState().posted.push_back(std::move(work)); }

void FrameLoop::Pause() {
  // The flag is set before the callbacks, so they see IsPaused() as true, and a second Pause does
  // nothing.
  if (std::exchange(TheState().paused, true)) return;
  LifeCycle::RunPause();
  Guard("Pause", [] { OnPauseChanged()(true); });
}

void FrameLoop::Resume() {
  if (!std::exchange(TheState().paused, false)) return;
  // The reverse of Pause: listeners hear of it before the components resume.
  Guard("Resume", [] { OnPauseChanged()(false); });
  LifeCycle::RunResume();
}

bool FrameLoop::IsPaused() { return TheState().paused; }
Event<bool>& FrameLoop::OnPauseChanged() { return TheState().on_pause_changed; }

void FrameLoop::RequestQuit() { TheState().quit_requested = true; }
bool FrameLoop::IsQuitRequested() { return TheState().quit_requested; }

void FrameLoop::Quit() {
  // Does nothing if the game is already paused, so components are not paused twice on the way out.
  Pause();
  LifeCycle::RunQuit();
  Scene::Clear();
  LifeCycle::FreeDestroyed();
  Guard("Quit", [] { OnQuitDone()(); });
}

Event<>& FrameLoop::OnQuitDone() { return TheState().on_quit_done; }

// At least 1, so 0 or -5 gives 1.
void FrameLoop::SetTargetFrameRate(int frames_per_second) { TheState().frame_rate = std::max(1, frames_per_second); }
int FrameLoop::TargetFrameRate() { return TheState().frame_rate; }

}  // namespace engine
