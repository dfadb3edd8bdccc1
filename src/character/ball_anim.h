#pragma once

namespace tollimo {

/// The move with which Tollimo stops a ball.
enum class BallAnim { Left, Right, Hands, Chest, Head };

}  // namespace tollimo
