#pragma once

#include "engine/scene/object.h"

// A finger for tests. Each of these goes through the real input, and runs the frames that it takes.

/// Presses and lifts at the object's place on the screen, whatever lies there.
void Tap(const engine::Object& object);
void Tap(const engine::Component& component);
void TapAt(engine::Vec2 screen);

void Press(engine::Vec2 screen, int finger = 0);
void Slide(engine::Vec2 screen, int finger = 0);
void Lift(engine::Vec2 screen, int finger = 0);
/// Presses, moves evenly over so many frames, and lifts while still moving.
void Drag(engine::Vec2 from, engine::Vec2 by, int frames = 20);
