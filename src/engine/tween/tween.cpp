/*
 * Runs the tweens: one list owns their states, the Tween values handed out refer to them weakly,
 * and StepAll moves them on in the frame loop's tween phase. The chained calls edit a state in
 * place. Step turns elapsed time into a share, Show hands it eased to the properties, and Finish
 * shows the last pose and calls the handlers. Ending a tween only marks its state; StepAll drops
 * the marked ones after its pass, so a handler may end tweens while the pass goes on.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <vector>

#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_property.h"

namespace engine {

struct Tween::State {
  Handle<Object> target;
  std::vector<std::unique_ptr<TweenProperty>> properties;
  // How many properties have read their start values. Show catches up on the rest, so a plain
  // tween reads them only once its delay is over.
  std::size_t prepared = 0;
  Event<> completed;
  Ease ease = Ease::Linear;
  float duration = 0, delay = 0;
  /// Since the start of the delay.
  double elapsed = 0;
  int iterations = 1;
  long began_in_frame = 0;
  bool reversed = false, ping_pong = false, real_time = false, kept = false;
  bool paused = false, finished = false, destroyed = false;

  static std::vector<std::shared_ptr<State>>& All() {
    static std::vector<std::shared_ptr<State>> all;
    return all;
  }

  static void StepAll() {
    // Handlers start and end tweens.
    for (const auto& state : std::vector(All())) {
      // Checked for each one in turn, as a handler earlier in this pass may have ended or paused
      // it.
      if (!state->Exists() || state->finished || state->paused) continue;
      // A step that Guard reports as failed ends its tween, so it does not fail again in each
      // frame.
      if (!Guard(state->target->name, [&] { state->Step(); })) state->destroyed = true;
    }
    std::erase_if(All(), [](const auto& state) { return !state->Exists(); });
  }

  bool Exists() const { return !destroyed && target; }

  void Show(float share) {
    for (; prepared < properties.size(); ++prepared) properties[prepared]->Prepare(*target, reversed);
    // The target is checked before each property, as applying the one before may have ended the
    // object.
    for (std::size_t i = 0; i < properties.size() && target; ++i) {
      properties[i]->Apply(*target, engine::Eased(ease, share));
    }
  }

  void Step() {
    // The current delta covers time from before the tween began, so it counts from the next frame
    // on.
    if (Clock::FrameCount() == began_in_frame) return;
    elapsed += real_time ? Clock::RealDeltaTime() : Clock::DeltaTime();
    if (elapsed < delay) return;
    if (duration <= 0) return Finish();
    // With a delay of 0.3, a duration of 0.5 and 0.9 elapsed, legs is 1.2: the second leg, a share
    // of 0.2 into it. Ping-pong runs odd legs backwards, and shows 0.8.
    const double legs = (elapsed - delay) / duration;
    if (iterations != kForever && legs >= iterations) return Finish();
    const auto share = static_cast<float>(legs - std::floor(legs));
    Show(ping_pong && std::fmod(legs, 2) >= 1 ? 1 - share : share);
  }

  void Finish() {
    // Marked first, so that a handler that completes it again does nothing.
    finished = true;
    if (iterations != kForever) {
      // After an even number of legs a ping-pong is back where it started: PingPong(6) ends at 0,
      // PingPong(5) at 1.
      Show(ping_pong && iterations % 2 == 0 ? 0 : 1);
      completed();
    }
    // Read again, as a handler may have called Restart, which clears it; the tween then lives on.
    if (finished && !kept) destroyed = true;
  }
};

Tween Tween::Start(Object& target, float seconds, bool reversed) {
  // The first tween registers the pass with the frame loop, and the static keeps later ones from
  // doing so again.
  [[maybe_unused]] static const bool stepping = (FrameLoop::Each(Phase::Tweens, State::StepAll), true);
  const auto state = State::All().emplace_back(std::make_shared<State>());
  state->target = target;
  state->duration = seconds;
  state->reversed = reversed;
  state->began_in_frame = Clock::FrameCount();
  Tween tween;
  tween._state = state;
  return tween;
}

Tween Tween::To(Object& target, float seconds) { return Start(target, seconds, false); }
Tween Tween::From(Object& target, float seconds) { return Start(target, seconds, true); }

template <class Change>
Tween Tween::Edit(Change change) const {
  // Copied first: a handler that the change calls may assign to this very reference.
  const Tween same = *this;
  // The locked pointer keeps the state alive until the change returns, whatever its handlers do.
  if (const auto state = _state.lock(); state && state->Exists()) change(*state);
  return same;
}

Tween Tween::With(std::unique_ptr<TweenProperty> property) const {
  return Edit([&](State& state) {
    state.properties.push_back(std::move(property));
    // Judged as the property is added, so a Delay meant to hold back a tween of no duration must
    // come before it in the chain. The handlers are still called by a later step.
    if (state.duration <= 0 && state.delay <= 0) {
      state.Show(1);
    } else if (state.reversed) {
      // The given values show at once, even through a delay, and the object's own are read here as
      // the end.
      state.Show(0);
    }
  });
}

Tween Tween::Eased(Ease ease) const {
  return Edit([=](State& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  return Edit([=](State& state) { state.delay = seconds; });
}

Tween Tween::Repeat(int iterations) const {
  return Edit([=](State& state) { state.iterations = iterations < 0 ? kForever : iterations; });
}

Tween Tween::PingPong(int iterations) const {
  return Repeat(iterations).Edit([](State& state) { state.ping_pong = true; });
}

Tween Tween::IgnoreTimeScale() const {
  return Edit([](State& state) { state.real_time = true; });
}

Tween Tween::Keep() const {
  return Edit([](State& state) { state.kept = true; });
}

void Tween::Complete() const {
  Edit([](State& state) {
    if (!state.finished) state.Finish();
  });
}

void Tween::Destroy() const {
  Edit([](State& state) { state.destroyed = true; });
}

void Tween::Restart(bool with_delay) const {
  Edit([=](State& state) {
    state.elapsed = with_delay ? 0 : state.delay;
    state.began_in_frame = Clock::FrameCount();
    state.finished = state.paused = false;
    // Start values once read are kept, not read again. If none were read yet, showing now would
    // read them before the delay is over.
    if (state.prepared > 0) state.Show(0);
  });
}

void Tween::Pause() const {
  Edit([](State& state) { state.paused = true; });
}

void Tween::Resume() const {
  Edit([](State& state) { state.paused = false; });
}

bool Tween::IsRunning() const {
  const auto state = _state.lock();
  return *this && !state->finished && !state->paused;
}

Tween::operator bool() const {
  const auto state = _state.lock();
  return state && state->Exists();
}

float Tween::Duration() const { return *this ? _state.lock()->duration : 0; }
Event<>* Tween::Completed() const { return *this ? &_state.lock()->completed : nullptr; }

void Tween::DestroyAllOn(const Object& target) {
  for (const auto& state : State::All()) {
    if (state->target.Get() == &target) state->destroyed = true;
  }
}

}  // namespace engine
