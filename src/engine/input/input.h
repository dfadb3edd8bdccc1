#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/handle.h"

namespace engine {

class Object;

enum class TouchPhase { Down, Move, Up };
enum class Key { Back, Backspace, Enter };

/// One finger in this frame. A quick tap has both `began` and `ended` set.
struct Touch {
  int finger = 0;
  Vec2 position{0};
  /// How far it has moved in this frame.
  Vec2 delta{0};
  bool began = false, ended = false;
};

/// The child's fingers and the keyboard. The window or a test queues what happens; the game sees it in the next frame,
/// where buttons and other touch listeners are told before any component's frame step. Points are screen points.
class Input {
 public:
  /// The mouse's first button is finger 0, and so is the first finger on a touch screen.
  static void QueueTouch(int finger, TouchPhase phase, Vec2 screen);
  static void QueueKey(Key key);
  static void QueueText(std::string utf8);

  // Finger 0. It may go down and up in one frame, and is then not held.
  static bool PointerDown();
  static bool PointerUp();
  static bool PointerHeld();
  static Vec2 PointerPosition();
  /// Every finger that is on the screen or left it in this frame.
  static const std::vector<Touch>& Touches();

  static bool KeyDown(Key key);
  /// What was typed in this frame, with '\b' for Backspace and '\n' for Enter.
  static const std::string& TypedText();

  /// The topmost collider's object under the latest touch, when it went down or up; empty if there was none.
  static Handle<Object> LastHit();
  /// What the latest touch went down on.
  static Handle<Object> LastPressed();
  /// What a touch at that point would hit now.
  static Handle<Object> HitAt(Vec2 screen);

  /// While it is off, touches hit nothing. Fingers and keys can still be read.
  static void SetTouchesEnabled(bool enabled);
  static bool TouchesEnabled();
  /// While a dialog of the device is up, fingers and keys read as absent. Touches still reach the topmost collider,
  /// also when they are turned off.
  static void SetModal(bool modal);
  /// The back key in this frame, as the dialog in front sees it: only while a dialog of the device is up.
  static bool ModalBackKey();
};

}  // namespace engine
