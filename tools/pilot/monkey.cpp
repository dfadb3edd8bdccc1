/*
 * Plays at random: each round picks one weighted action, carries it out through the pilot's
 * gestures, and waits a little. All choices draw on the engine's Random, so the order of draws
 * matters for repeating a run.
 */
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "pilot/pilot.h"

namespace pilot {
namespace {

using engine::FrameLoop;
using engine::Random;
using engine::Vec2;

constexpr float kDay = 86400;

Vec2 Anywhere() { return engine::kScreenSize * Vec2{Random::Value(), Random::Value()}; }

/// Aimed, so that small buttons and deep screens are reached as often as large ones.
Vec2 Somewhere() {
  const auto touchables = Touchables();
  return touchables.empty() ? Anywhere() : touchables[Random::Range(0, static_cast<int>(touchables.size()))].screen;
}

// Between a day back and two days ahead, but cubing the factor keeps most jumps short: a draw of
// 0.5 leaves an eighth, so a day becomes three hours.
void JumpClock() { engine::Clock::Skip(Random::Range(-kDay, 2 * kDay) * std::pow(Random::Value(), 3.f)); }

void Act() {
  const int roll = Random::Range(0, 100);
  if (roll < 68) {
    TapAt(Somewhere());
  } else if (roll < 78) {
    TapAt(Anywhere());
  } else if (roll < 88) {
    const Vec2 from = Somewhere(), to = Anywhere();
    Stroke(from, to, Random::Range(0.05f, 0.4f));
  } else if (roll < 92) {
    Back();
  } else if (roll < 94) {
    FrameLoop::Pause();
    // Half of the pauses also move the clock, as if time had passed while the game was away.
    if (roll == 93) JumpClock();
    FrameLoop::Resume();
  } else if (roll < 95) {
    JumpClock();
  } else if (roll < 96) {
    TypeText("Mia \"7\"\b\n");
  } else {
    Wait(Random::Range(1.f, 8.f));
  }
}

}  // namespace

void Monkey(int count) {
  for (int i = 0; i < count; ++i) {
    Act();
    // Squared, so short gaps prevail: 0.6 gives 0.18 s. Even the shortest runs one frame.
    Wait(0.5f * std::pow(Random::Value(), 2.f));
  }
}

}  // namespace pilot
