/*
 * Works out a pose from a clip and a time. Moves that end are settled in the list's order, each
 * from what the earlier ones left in the pose; sways and hops are then added on top and leave
 * nothing behind. No state is kept between calls, so times can be asked for in any order, but the
 * moves must be sorted by start.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSwellSeconds = 0.12f;

float Eased(MoveEase ease, float t) {
  switch (ease) {
    case MoveEase::Back: {
      const float left = std::pow(t, 1.4f) - 1;
      // It passes 1 before it comes to rest there: with left at -0.5 it gives 1.05.
      return 1 + left * left * (2.4f * left + 1.4f);
    }
    case MoveEase::Smooth:
      return t * t * (3 - 2 * t);
    case MoveEase::In:
      return t * t;
    case MoveEase::Out:
      return t * (2 - t);
    case MoveEase::Bounce:
      return 1 - std::abs(std::cos(t * t * 2.5f * kPi)) * (1 - t) * (1 - t * t);
    case MoveEase::Cut:
      return 1;
    case MoveEase::Linear:
      break;
  }
  return t;
}

const std::string& ChoiceAt(const Move& move, float time) {
  if (move.choices.size() == 1 || time >= move.end) return move.choices.back();
  return move.choices[static_cast<std::size_t>((time - move.start) / move.period) % move.choices.size()];
}

void Settle(const Move& move, float time, BonePose& bone) {
  // A move that starts and ends at 0 counts as done at once, so its zero length is never divided
  // by.
  const float share = time >= move.end ? 1 : Eased(move.ease, (time - move.start) / (move.end - move.start));
  if (move.kind == Move::Kind::Value) bone[move.channel] = glm::mix(bone[move.channel], move.value, share);
  if (move.kind == Move::Kind::Choice) bone.choice = ChoiceAt(move, time);
  if (move.kind == Move::Kind::Place) bone.MoveTowards({move.place}, share);
}

float Swing(const Move& move, float time) {
  const float turns = (time - move.start) / move.period + move.phase;
  const float wave = move.kind == Move::Kind::Hop ? std::abs(std::sin(turns * kPi)) : std::sin(turns * 2 * kPi);
  const float swell = std::min(time - move.start, move.end - time) / kSwellSeconds;
  return move.value * wave * (move.steady ? 1 : std::clamp(swell, 0.f, 1.f));
}

}  // namespace

void Clip::Apply(double time, Pose& pose) const {
  const auto settle_all = [&](float until) {
    for (const Move& move : moves) {
      if (move.start > until) break;
      if (!move.Repeats()) Settle(move, until, pose.bones[move.bone]);
    }
  };
  const float now = static_cast<float>(loop ? std::fmod(time, length) : std::min<double>(time, length));
  // At 5 s of a 2 s loop this settles the pass before at 3 s, and the next line the present one at
  // 1 s. A move that runs over the end of the clip can so finish in the next pass.
  if (loop && time >= length) settle_all(now + length);
  settle_all(now);
  for (const Move& move : moves) {
    if (move.Repeats() && move.start <= now && now < move.end) pose.bones[move.bone][move.channel] += Swing(move, now);
  }
}

}  // namespace engine
