/*
 * Turns the share of a tween's time that has passed into the share of its way; a curve written for
 * one end serves the other as 1 - f(1 - t).
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three bounces, each a quarter as high as the one before.
float Bounce(float t) {
  // x runs from 0 to 2.75, and the arcs reach 1 at x = 1, 2, 2.5 and 2.75, where they join.
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.f / 4);
  return x < 2.5f ? arc(2.25f, 1.f / 16) : arc(2.625f, 1.f / 64);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::BackIn:
      return Back(t);
    case Ease::BackOut:
      return 1 - Back(1 - t);
    case Ease::BounceIn:
      return 1 - Bounce(1 - t);
    case Ease::BounceOut:
      return Bounce(t);
    case Ease::ElasticOut:
      // 6.5 half turns bring the cosine to 0 at t = 1, so the curve meets the exact 1 without a
      // jump.
      return 1 - std::exp2(-10 * t) * std::cos(t * std::numbers::pi_v<float> * 6.5f);
  }
  return t;
}

}  // namespace engine
