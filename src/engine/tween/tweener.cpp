/*
 * Steps a factor between 0 and 1 by frame time and passes it through Sample to the subclass's
 * Apply. The play methods and Prime only set state and enable the component; the movement itself
 * happens in OnFrame, which skips the frame in which the tweener was shown or rewound.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"

namespace engine {

Tweener::Tweener() { SetEnabled(false); }

void Tweener::PlayForward() { Play(true); }
void Tweener::PlayReverse() { Play(false); }

void Tweener::Play(bool forward) {
  _forward = forward;
  SetEnabled(true);
}

void Tweener::Rewind() {
  _factor = _forward ? 0 : 1;
  _waited = 0;
  _began_in_frame = Clock::FrameCount();
}

void Tweener::ResetToBeginning() {
  Rewind();
  Sample(_factor);
}

void Tweener::Restart() {
  _forward = true;
  ResetToBeginning();
  SetEnabled(true);
}

void Tweener::Prime(float seconds) {
  duration = seconds;
  delay = 0;
  style = Style::Once;
  _forward = true;
  Rewind();
  SetEnabled(true);
}

void Tweener::OnShow() { _began_in_frame = Clock::FrameCount(); }

void Tweener::OnFrame() {
  if (Clock::FrameCount() == _began_in_frame) return;
  float seconds = ignore_time_scale ? Clock::RealDeltaTime() : Clock::DeltaTime();
  if (_waited < delay) {
    _waited += seconds;
    if (_waited < delay) return;
    // Only the time beyond the delay moves the value: with a delay of 1, a wait of 0.9 and a frame
    // of 0.3, 0.2 is left.
    seconds = _waited - delay;
  }

  _factor += (_forward ? 1.f : -1.f) * (duration > 0 ? seconds / duration : 1);
  const bool at_end = _forward ? _factor >= 1 : _factor <= 0;
  if (at_end && style == Style::Loop) {
    _factor -= std::floor(_factor);
  } else if (at_end && style == Style::PingPong) {
    // Folds the overshoot back, so 1.2 going forward becomes 0.8. The clamp covers a frame longer
    // than the whole duration.
    _factor = std::clamp(_forward ? 2 - _factor : -_factor, 0.f, 1.f);
    _forward = !_forward;
  } else if (at_end) {
    _factor = _forward ? 1 : 0;
    _waited = 0;
    Sample(_factor);
    SetEnabled(false);
    OnFinished();
    return;
  }
  Sample(_factor);
}

}  // namespace engine
