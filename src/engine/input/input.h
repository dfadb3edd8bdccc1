#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Down, Move, Up };
enum class Key { Back, Backspace, Enter };

/// The child's fingers and the keyboard. The window or a test queues what happens; the game sees it in the next frame.
class Input {
 public:
  /// The mouse's first button is finger 0, and so is the first finger on a touch screen.
  static void QueueTouch(int finger, TouchPhase phase, Vec2 screen);
  static void QueueKey(Key key);
  static void QueueText(std::string utf8);
};

}  // namespace engine
