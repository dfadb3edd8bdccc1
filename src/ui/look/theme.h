#pragma once

#include <string>

#include "engine/math.h"

/// The depths and colours that every screen shares.
namespace look {

/// Give one to the top object of a group; those below it add small numbers of their own.
///
/// The rule: whatever plays in a room (its scenery, Tollimo, a scene's props and effects, the room's own effects) lies
/// below kRoomInterface, so that it never covers a button; a scene's props of the depth "room", such as a goal, stand
/// behind the room's own things too. The bubbles float over the room, and the words of a scene over the bubbles, so
/// that they read whole. Panels and popups cover all of these.
namespace depth {
inline constexpr int kBackground = -2000;
inline constexpr int kBackProps = -1000;
inline constexpr int kCharacter = 0;
inline constexpr int kFrontProps = 1000;
inline constexpr int kRoomInterface = 2000;
inline constexpr int kHud = 3000;
inline constexpr int kBubbles = 4000;
inline constexpr int kWords = 4500;
inline constexpr int kPanels = 5000;
inline constexpr int kPopups = 6000;
/// Above the other popups, any of which may open one.
inline constexpr int kAlerts = 6900;
inline constexpr int kGate = 8000;
inline constexpr int kSystemDialogs = 9000;
}  // namespace depth

inline constexpr engine::Color kInk = engine::Color::Hex(0x4A2A1A);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0x9A6139);
inline constexpr engine::Color kWhite = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF4DC);
inline constexpr engine::Color kRed = engine::Color::Hex(0xF2503F);
inline constexpr engine::Color kOrange = engine::Color::Hex(0xFFA333);
inline constexpr engine::Color kYellow = engine::Color::Hex(0xFFD23F);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x5DBD55);
inline constexpr engine::Color kTeal = engine::Color::Hex(0x2BBAAC);
inline constexpr engine::Color kBlue = engine::Color::Hex(0x53A8EC);
inline constexpr engine::Color kPurple = engine::Color::Hex(0x9A7DEA);
inline constexpr engine::Color kPink = engine::Color::Hex(0xFB95BE);
inline constexpr engine::Color kVeil = engine::Color::Hex(0x241650, 0.72f);

/// The colours that knobs, pills, bars and ribbons are drawn in.
enum class Tone { Cream, Green, Blue, Red, Yellow, Orange, Purple, Pink, Teal };
/// Toned("Kit_Pill", Tone::Red) is "Kit_PillRed".
std::string Toned(const std::string& picture, Tone tone);

enum class Side { Left, Right };

/// No button is smaller than this to the finger, whatever it looks like.
inline constexpr float kFingerSize = 72;

}  // namespace look
