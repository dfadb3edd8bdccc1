#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

/// The numbers of a bone that a clip can move.
enum class Channel { X, Y, Turn, Size, Width, Height, Alpha, Depth, Shown, Voice, Font, Red, Green, Blue, Count };

/// Stands for the canvas where a bone is expected.
inline constexpr int kCanvas = -1;

/// A point in a bone's space, and how much it counts among the points that a bone is moving between.
struct Place {
  int anchor = kCanvas;
  Vec2 offset{0};
  float weight = 1;
};

/// How one bone stands.
struct BonePose {
  std::array<float, static_cast<int>(Channel::Count)> values{0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 56, 1, 1, 1};
  /// The weights add up to 1. For the end of a limb these are what it reaches for.
  std::vector<Place> places;
  /// Which of its pictures it shows; or, after an apostrophe, a text.
  std::string choice;

  float& operator[](Channel channel) { return values[static_cast<int>(channel)]; }
  float operator[](Channel channel) const { return values[static_cast<int>(channel)]; }
  /// Goes that share of the way to other places.
  void MoveTowards(const std::vector<Place>& targets, float share);
  Color Tint() const;
  bool ShowsText() const { return choice.starts_with('\''); }
};

/// How a whole skeleton stands, bone by bone.
struct Pose {
  std::vector<BonePose> bones;
};

struct Bone {
  std::string name;
  /// Its twin on the other side, or itself.
  int mirror = 0;
  /// Sprite names, of which the first that exists is drawn. "{}" is its own choice; "{name}" another bone's, or a slot.
  std::vector<std::string> art;
  /// It is drawn only while that bone draws something.
  std::optional<int> needs;
  bool flipped = false;
  /// It keeps upright with the root, however its parent turns.
  bool level = false;
};

/// Two bones that bend, and stretch if they must, so that a third meets a point. They hang down at rest.
struct Limb {
  int upper = 0, lower = 0, end = 0;
  float upper_length = 0, lower_length = 0;
  /// How far beyond the end bone's joint lies the spot that meets the point: the middle of a palm.
  float tip = 0;
  /// The way that the middle joint prefers to go. It need not go the whole way, as if it bent towards the viewer too.
  Vec2 bend{1, 0};
  float give = 1;
  /// How far the middle joint goes out of its way, round the head, when it reaches straight up.
  float bow = 0;
  /// How far towards the viewer its end is when that is seen right over its first joint.
  float forward = 0;
};

/// Where a posed bone has ended up on the canvas.
struct BoneFrame {
  glm::mat3 matrix{1};
  /// Lengthens its own picture, but not its children.
  float stretch = 1;
  float alpha = 1, shown = 1;

  Vec2 Point(Vec2 local = Vec2(0)) const { return matrix * Vec3(local, 1); }
};

/// The bones of a rig, the first being its root, and how they stand at rest.
struct Skeleton {
  std::vector<Bone> bones;
  std::vector<Limb> limbs;
  Pose rest;

  std::optional<int> Find(std::string_view name) const;
  /// A new last bone, resting at that place.
  int Add(Bone bone, Place place);
  std::vector<BoneFrame> Solve(const Pose& pose) const;
};

}  // namespace engine
