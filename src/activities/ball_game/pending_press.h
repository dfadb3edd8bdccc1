#pragma once

#include "engine/input/input.h"
#include "engine/time/clock.h"

namespace tollimo {

/// A press anywhere on the screen, which the ball games answer when it is let go.
struct PendingPress {
  static constexpr float kNone = -1;
  /// When it began.
  float chargeTime = kNone;

  /// Ask in every frame.
  bool Released() {
    if (engine::Input::PointerDown()) chargeTime = static_cast<float>(engine::Clock::Time());
    if (engine::Input::PointerHeld() || chargeTime == kNone) return false;
    chargeTime = kNone;
    return true;
  }
};

}  // namespace tollimo
