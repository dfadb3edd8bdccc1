/*
 * Collects actions from any thread under a lock and runs them on the main thread. Initialize
 * builds the one Dispatcher, which attaches a Pump to a persistent scene object, and the Pump
 * calls RunNext in each frame. Delayed actions and routines pass through the same queue, so
 * StartRoutine too is called on the main thread.
 */
#include "framework/jobs/dispatcher.h"

#include <atomic>
#include <stdexcept>

#include "engine/resources/log.h"
#include "engine/scene/scene.h"

namespace tollimo {
namespace {

std::atomic<Dispatcher*> _instance;

engine::Routine CallAfter(int seconds, Dispatcher::Action action) {
  co_await engine::Seconds(static_cast<float>(seconds));
  action();
}

}  // namespace

class Dispatcher::Pump final : public engine::Component {
  void OnFrame() override { Dispatcher::Instance().RunNext(); }
};

Dispatcher::Dispatcher() {
  engine::Handle<engine::Object> home = engine::Scene::Find("Dispatcher");
  if (!home) home = engine::Scene::World().AddChild("Dispatcher");
  home->persistent = true;
  _pump = home->Add<Pump>();
}

void Dispatcher::Initialize() {
  static Dispatcher dispatcher;
  _instance = &dispatcher;
}

Dispatcher& Dispatcher::Instance() {
  if (Dispatcher* dispatcher = _instance) return *dispatcher;
  constexpr char TOO_EARLY[] = "You need to call Initialize on the Main thread before using the Dispatcher";
  engine::Log::Error(TOO_EARLY);
  throw std::logic_error(TOO_EARLY);
}

void Dispatcher::ToMainThread(Action action) {
  const std::lock_guard lock(_lock);
  _q.push_back(std::move(action));
}

void Dispatcher::ToMainThreadAfterDelay(int seconds, Action action) {
  // The delay counts from when the routine is started, not from this call. Five actions already
  // waiting put that off by five frames.
  LaunchRoutine(CallAfter(seconds, std::move(action)));
}

void Dispatcher::LaunchRoutine(engine::Routine routine) {
  // Shared only because an action must be copyable.
  ToMainThread(
      [this, held = std::make_shared<engine::Routine>(std::move(routine))] { _pump->StartRoutine(std::move(*held)); });
}

void Dispatcher::RunNext() {
  std::unique_lock lock(_lock);
  if (_q.empty()) return;
  const Action action = std::move(_q.front());
  _q.pop_front();
  // The action may itself call ToMainThread, which would deadlock if the lock were still held.
  lock.unlock();
  action();
}

}  // namespace tollimo
