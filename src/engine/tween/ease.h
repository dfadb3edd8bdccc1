#pragma once

namespace engine {

/// How a tween gets from its start to its end. Back and Elastic overshoot.
enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, BounceIn, BounceOut, ElasticOut };

/// Exactly 0 at 0, and exactly 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
