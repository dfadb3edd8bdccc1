#pragma once

#include "character/ball_anim.h"
#include "engine/math.h"

namespace tollimo {

/// A place that a ball is thrown at, and the move with which Tollimo stops it there.
struct BallThrowPosition {
  BallAnim anim = BallAnim::Left;
  /// In the viewport of the room's camera.
  engine::Vec3 ThrowPos{0};
};

}  // namespace tollimo
