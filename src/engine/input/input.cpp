/*
 * Turns queued touches, keys and text into a state that stays the same to read for one frame. The
 * Queue functions only store; BeginFrame, run in the Input phase, takes the keyboard over, ages
 * the touches and applies the queue in order. Apply updates the list of touches first and then
 * calls the router, which tells the listeners. All of it lives in the one InputState behind State.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "engine/input/touch_router.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

struct QueuedTouch {
  int finger;
  TouchPhase phase;
  Vec2 screen;
};

struct Keyboard {
  std::set<Key> keys;
  std::string text;
};

class InputState {
 public:
  std::deque<QueuedTouch> queue;
  Keyboard queued_keyboard, keyboard;
  std::vector<Touch> touches;
  Vec2 pointer{0};
  TouchRouter router;
  /// Settled at the start of a frame, so that the tap that closes a dialog does not reach the game.
  bool muted = false;
  /// The back key that a dialog of the device took from the game in this frame.
  bool modal_back = false;

  InputState() {
    // State makes this object once, on first use, and it lasts until the process ends, so the
    // captured pointer stays good.
    FrameLoop::Each(Phase::Input, [this] { BeginFrame(); });
  }

  Touch* Find(int finger) {
    const auto found =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.finger == finger; });
    return found == touches.end() ? nullptr : &*found;
  }

 private:
  void BeginFrame() {
    keyboard = std::exchange(queued_keyboard, {});
    muted = router.modal;
    // Has to come before the keyboard is emptied, or the dialog would miss the key too.
    modal_back = muted && keyboard.keys.contains(Key::Back);
    if (muted) keyboard = {};
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    // Keeps finger and position, and sets the delta back to zero and both flags to false.
    for (Touch& touch : touches) touch = {touch.finger, touch.position};

    while (!queue.empty()) {
      const QueuedTouch next = queue.front();
      const Touch* touch = Find(next.finger);
      if (touch && next.phase == TouchPhase::Down) {
        // A finger presses once in a frame, so that no tap hides another. If its release was lost, it gets one now.
        if (!touch->ended) Apply({next.finger, TouchPhase::Up, touch->position});
        // The press stays at the front, so it and all that is queued behind it, other fingers
        // included, wait for the next frame. By then the ended touch has been erased.
        return;
      }
      queue.pop_front();
      Apply(next);
    }
  }

  void Apply(const QueuedTouch& event) {
    Touch* touch = Find(event.finger);
    // What follows a release in the same frame is dropped.
    if (touch && touch->ended) return;
    // Done even without a touch, so a mouse that moves with no button down still shifts the
    // pointer.
    if (event.finger == 0) pointer = event.screen;
    if (event.phase == TouchPhase::Down) {
      touches.push_back({event.finger, event.screen, Vec2(0), true, false});
      router.Press(event.finger, event.screen);
    } else if (touch) {
      // Adds up over several events: from x 10 to 14 and then 20 gives 4 + 6 = 10.
      touch->delta += event.screen - std::exchange(touch->position, event.screen);
      touch->ended = event.phase == TouchPhase::Up;
      touch->ended ? router.Lift(event.finger, event.screen) : router.Move(event.finger, event.screen);
    }
  }
};

InputState& State() {
  static InputState state;
  return state;
}

const Touch* Pointer() { return State().muted ? nullptr : State().Find(0); }

}  // namespace

void Input::QueueTouch(int finger, TouchPhase phase, Vec2 screen) { State().queue.push_back({finger, phase, screen}); }

void Input::QueueKey(Key key) {
  Keyboard& keyboard = State().queued_keyboard;
  keyboard.keys.insert(key);
  // Also goes into the text, which keeps its place among the letters: "ab", Backspace, "c" reads
  // "ab\bc".
  if (key == Key::Backspace) keyboard.text += '\b';
  if (key == Key::Enter) keyboard.text += '\n';
}

void Input::QueueText(std::string utf8) { State().queued_keyboard.text += utf8; }

bool Input::PointerDown() {
  const Touch* touch = Pointer();
  return touch && touch->began;
}

bool Input::PointerUp() {
  const Touch* touch = Pointer();
  return touch && touch->ended;
}

bool Input::PointerHeld() {
  const Touch* touch = Pointer();
  return touch && !touch->ended;
}

// Keeps the last place after the finger has left, and is not hidden by a dialog.
Vec2 Input::PointerPosition() { return State().pointer; }
const std::vector<Touch>& Input::Touches() {
  static const std::vector<Touch> none;
  return State().muted ? none : State().touches;
}

bool Input::KeyDown(Key key) { return State().keyboard.keys.contains(key); }
const std::string& Input::TypedText() { return State().keyboard.text; }
Handle<Object> Input::LastHit() { return State().router.last_hit; }
Handle<Object> Input::LastPressed() { return State().router.last_pressed; }
Handle<Object> Input::HitAt(Vec2 screen) { return State().router.HitAt(screen); }
void Input::SetTouchesEnabled(bool enabled) { State().router.enabled = enabled; }
// The router follows at once, while the muting of fingers and keys waits for the next BeginFrame.
void Input::SetModal(bool modal) { State().router.modal = modal; }
bool Input::ModalBackKey() { return State().modal_back; }
bool Input::TouchesEnabled() { return State().router.enabled; }

}  // namespace engine
