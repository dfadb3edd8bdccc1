#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

/// Plays the game as a child does, through the pointer and the keys, on a virtual clock. What cannot be done throws.
///
/// An object answers to its name or its alias (the item that it shows). "Kitchen/LeftArrow" is an object that answers
/// to the last name somewhere below one that answers to the first.
namespace pilot {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// What runs one frame. The benchmark replaces it, to draw and time every frame.
extern std::function<void()> StepFrame;

/// Writes the save of a player who has finished the first-run tutorial. For use before Launch.
void SkipFirstRun();
/// Starts the game, and runs it through the splash until it takes input.
void Launch();
/// The name of the current room, such as "Kitchen".
std::string Room();

void Wait(double seconds);
/// Whether the condition came to hold within so much virtual time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);

/// Fails if the object is hidden, off screen or covered.
void Tap(const std::string& name);
void Hold(const std::string& name, double seconds);
/// By so many canvas units, y up.
void Drag(const std::string& name, engine::Vec2 by);
/// A finger goes down at a screen point, moves to another in so many seconds, and is lifted.
void Stroke(engine::Vec2 from, engine::Vec2 to, double seconds);
void TapAt(engine::Vec2 screen);
void Back();
/// '\b' is Backspace and '\n' is Enter.
void TypeText(const std::string& text);

/// The active object of that name that is drawn last; empty if there is none.
engine::Handle<engine::Object> Find(const std::string& name);
/// Active, not faded out, and on screen.
bool Visible(const std::string& name);
bool CanTap(const std::string& name);
/// Of the first label at or below the object.
std::string Text(const std::string& name);
/// The picture of the first sprite at or below the object.
std::string Picture(const std::string& name);

struct Touchable {
  engine::Handle<engine::Object> object;
  engine::Vec2 screen;
};
/// All that a finger could hit now, each with a point where it would.
std::vector<Touchable> Touchables();

/// So many random taps, drags, back keys, pauses and jumps of the clock, from the engine's seeded chance.
void Monkey(int count);

}  // namespace pilot
