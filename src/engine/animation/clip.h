#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace engine {

enum class MoveEase { Back, Smooth, Linear, In, Out, Bounce, Cut };

/// One thing that a bone does between two times. It sets out from wherever the earlier moves have left the bone.
struct Move {
  enum class Kind { Value, Place, Choice, Sway, Hop, Rest };

  Kind kind = Kind::Value;
  float start = 0, end = 0;
  MoveEase ease = MoveEase::Back;
  int bone = 0;
  Channel channel = Channel::X;
  /// The target; for a sway or a hop, how far it goes.
  float value = 0;
  /// Of a sway, of a hop, or of one picture among several.
  float period = 0;
  /// Of a sway or a hop, in periods.
  float phase = 0;
  /// It goes on from pass to pass of a loop, and so neither swells nor dies down.
  bool steady = false;
  Place place;
  std::vector<std::string> choices;

  bool Repeats() const { return kind == Kind::Sway || kind == Kind::Hop; }
};

/// Something that a clip asks of whoever plays it.
struct Cue {
  enum class Kind { Call, CallOnce, CallOnLeaving, Sound, Voice, Effect, Wear };

  Kind kind = Kind::Call;
  std::string name;
  float start = 0;
  std::optional<float> end;
  Place place;
};

/// A stretch of animation, compiled for one skeleton. Times are in seconds, and both lists are in order of them.
struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  /// The seconds of a beat, if it was written in beats.
  std::optional<float> beat;
  std::vector<Move> moves;
  std::vector<Cue> cues;

  /// Lays the clip over a pose. Past its end it holds, or loops on from how the last pass left the bones.
  void Apply(double time, Pose& pose) const;
};

}  // namespace engine
