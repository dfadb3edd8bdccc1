/*
 * Turns finger gestures into queued touches, each followed by one frame of a sixtieth of a second.
 * A tap therefore takes two frames, and a drag two more than its number of moves.
 */
#include "support/touch.h"

#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"

using namespace engine;

namespace {

void Send(int finger, TouchPhase phase, Vec2 screen) {
  Input::QueueTouch(finger, phase, screen);
  FrameLoop::Step(1.0 / 60);
}

}  // namespace

void Press(Vec2 screen, int finger) { Send(finger, TouchPhase::Down, screen); }
void Slide(Vec2 screen, int finger) { Send(finger, TouchPhase::Move, screen); }
void Lift(Vec2 screen, int finger) { Send(finger, TouchPhase::Up, screen); }

void TapAt(Vec2 screen) {
  Press(screen);
  Lift(screen);
}

void Tap(const Object& object) { TapAt(object.ScreenPoint()); }
void Tap(const Component& component) { Tap(component.object()); }

void Drag(Vec2 from, Vec2 by, int frames) {
  Press(from);
  // Counts from 1, so the last move lands exactly on `from + by`.
  for (int frame = 1; frame <= frames; ++frame) Slide(from + by * (static_cast<float>(frame) / frames));
  Lift(from + by);
}
