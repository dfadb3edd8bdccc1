/*
 * Turns taps, drags, keys and typed text into queued input, and runs the frames in which the game
 * takes it up. Pointer gestures all end in Stroke, which spreads a touch over frames, while keys
 * and text are queued and followed by a single frame. Frames go through the replaceable StepFrame,
 * except while the game is paused.
 */
#include "engine/input/input.h"
#include "engine/render/pictures_ahead.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "pilot/lookup.h"
#include "pilot/pilot.h"

namespace pilot {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

constexpr double kTapSeconds = 2 * kFrameSeconds, kDragSeconds = 0.3;

// Rounds to the nearest frame but never below one, so even a wait of 0 seconds runs a frame. A
// drag of 0.3 s is 18 frames.
int FramesIn(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void Frame() {
  // A paused game runs no frames, but the calendar goes on.
  if (engine::FrameLoop::IsPaused()) return engine::Clock::Skip(kFrameSeconds);
  StepFrame();
}

}  // namespace

std::function<void()> StepFrame = [] {
  engine::FrameLoop::Step(kFrameSeconds);
  // As the game's own loop does after each frame.
  engine::PicturesAhead::Step();
};

void Wait(double seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) Frame();
}

// The condition is tested before the first frame and again after the last: one that already holds
// costs no time.
bool WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int frame = FramesIn(seconds); !condition(); --frame) {
    if (frame == 0) return false;
    Frame();
  }
  return true;
}

// The finger is down for a frame before it first moves. Each move is queued after a frame and so
// is seen by the next, and the last one lands exactly on the end point, together with the lift.
// The closing frame delivers both.
void Stroke(Vec2 from, Vec2 to, double seconds) {
  Input::QueueTouch(0, TouchPhase::Down, from);
  for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
    Frame();
    if (from != to) Input::QueueTouch(0, TouchPhase::Move, glm::mix(from, to, static_cast<float>(frame) / frames));
  }
  Input::QueueTouch(0, TouchPhase::Up, to);
  Frame();
}

void TapAt(Vec2 screen) { Stroke(screen, screen, kTapSeconds); }

void Tap(const std::string& name) { TapAt(PointToTap(name)); }

void Hold(const std::string& name, double seconds) {
  const Vec2 point = PointToTap(name);
  Stroke(point, point, seconds);
}

void Drag(const std::string& name, Vec2 by) {
  const Vec2 point = PointToTap(name);
  Stroke(point, point + by, kDragSeconds);
}

void Back() {
  Input::QueueKey(engine::Key::Back);
  Frame();
}

void TypeText(const std::string& text) {
  for (char c : text) {
    if (c == '\b' || c == '\n') {
      Input::QueueKey(c == '\b' ? engine::Key::Backspace : engine::Key::Enter);
    } else {
      Input::QueueText(std::string(1, c));
    }
  }
  Frame();
}

}  // namespace pilot
