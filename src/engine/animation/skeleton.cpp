/*
 * Works out where the bones of a pose land on the canvas, and blends the places that they hang
 * from. Solve hands the pose to a Solver, which settles a bone's anchors before the bone and keeps
 * each frame for later askers. A plain bone averages the frames that its places give it. The three
 * bones of a limb are solved together, by Reach and MiddleJoint in the space of the body, then
 * chained from the first joint outwards.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A limb by its joints rather than by its target, so that going from one target to another swings it in an arc.
struct Joints {
  float upper_turn = 0, lower_turn = 0, upper_length = 0, lower_length = 0;
};

glm::mat3 Transform(Vec2 at, float degrees, Vec2 scale) {
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  return {c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, at.x, at.y, 1};
}

float DegreesFromDown(Vec2 direction) { return glm::degrees(std::atan2(direction.x, -direction.y)); }

Vec2 MiddleJoint(const Limb& limb, Vec2 target) {
  const float upper = limb.upper_length, straight = upper + limb.lower_length, natural = straight + limb.tip;
  const float seen = glm::length(target);
  // Out of reach, both bones stretch alike along a straight line. With lengths 100 and 80 and a
  // tip of 20, a target 290 away puts the joint at 100 * 270 / 180 = 150 and leaves 120 for the
  // lower bone: 1.5 times each.
  if (seen >= natural) return target / seen * upper * (seen - limb.tip) / straight;

  // A hand that passes its own shoulder does so in front of it. Were all of it flat, the elbow would whip round.
  const float nearness = std::max(0.f, 1 - std::pow(seen / (0.8f * natural), 2.f));
  const Vec3 end(target, limb.forward * nearness), bend(limb.bend, 0);
  const float distance = glm::length(end);
  const Vec3 along = end / distance, across = bend - along * glm::dot(bend, along);
  // When the end comes very near, a long lower bone could not close the triangle. With an upper
  // length of 100, a lower one of 130 with its tip, and a distance of 20, it counts as 112.
  const float lower = std::min(limb.lower_length + limb.tip, upper + 0.6f * distance);
  // How far along the line to the end the middle joint stands off it: with both lengths 100 and a
  // distance of 120, foot is 60 and height 80.
  const float foot = (upper * upper - lower * lower + distance * distance) / (2 * distance);
  const float height = std::sqrt(std::max(0.f, upper * upper - foot * foot));
  // Where neither side is clearly the better one the joint slides across, so that it never snaps over.
  const Vec3 side = across / std::max(glm::length(across), 0.2f);
  return along * foot + side * height * limb.give;
}

Joints Reach(const Limb& limb, Vec2 target) {
  if (glm::length(target) < 1) target = {0, -1};
  const float outwards = limb.bend.x < 0 ? -1 : 1;
  const float distance = glm::length(target), natural = limb.upper_length + limb.lower_length + limb.tip;
  const float overhead =
      glm::smoothstep(0.78f, 0.97f, target.y / distance) * glm::smoothstep(0.8f, 1.1f, distance / natural);
  const Vec2 middle = MiddleJoint(limb, target) + Vec2(outwards * limb.bow * overhead, 0);
  // The turn is counted outwards and over the top, the way that an arm is raised.
  float upper_turn = DegreesFromDown(middle);
  // Keeps an arm that passes over the top from jumping a whole turn, which would spoil the
  // blending of targets: on the right, -170 becomes 190 and follows on from 170.
  if (upper_turn * outwards < -145) upper_turn += 360 * outwards;
  return {upper_turn, std::remainder(DegreesFromDown(target - middle) - upper_turn, 360.f), glm::length(middle),
          glm::length(target - middle) - limb.tip};
}

/// Works out each bone when it is first asked for, since a hand may follow a prop as well as a prop a hand.
class Solver {
 public:
  Solver(const Skeleton& skeleton, const Pose& pose)
      : _skeleton(skeleton), _pose(pose), _frames(pose.bones.size()), _begun(pose.bones.size()) {}

  std::vector<BoneFrame> SolveAll() {
    for (std::size_t bone = 0; bone < _frames.size(); ++bone) Frame(static_cast<int>(bone));
    return std::move(_frames);
  }

 private:
  BoneFrame Frame(int bone) {
    if (bone == kCanvas) return {};
    // A bone still being solved counts as begun, so anchors that lead back to it end here with a
    // provisional frame: the default one for a plain bone, the body's for a limb.
    if (_begun[bone]) return _frames[bone];
    const auto limb = std::find_if(_skeleton.limbs.begin(), _skeleton.limbs.end(), [&](const Limb& each) {
      return each.upper == bone || each.lower == bone || each.end == bone;
    });
    if (limb != _skeleton.limbs.end()) {
      SolveLimb(*limb);
    } else {
      _begun[bone] = true;
      SolvePlain(bone);
    }
    return _frames[bone];
  }

  Vec2 Shift(int bone) const { return {_pose.bones[bone][Channel::X], _pose.bones[bone][Channel::Y]}; }

  BoneFrame Below(const BoneFrame& parent, int bone, Vec2 at, float turn = 0) {
    const BonePose& pose = _pose.bones[bone];
    glm::mat3 base = parent.matrix;
    if (_skeleton.bones[bone].level) base = Frame(0).matrix;
    base[2] = Vec3(parent.Point(at), 1);
    const Vec2 scale = pose[Channel::Size] * Vec2(pose[Channel::Width], pose[Channel::Height]);
    return {base * Transform(Vec2(0), turn + pose[Channel::Turn], scale), 1, parent.alpha * pose[Channel::Alpha],
            parent.shown * pose[Channel::Shown]};
  }

  // Relies on weights that add up to 1, which keep the matrix's last row intact. Places that give
  // x 0 at weight 0.25 and x 100 at 0.75 put the bone at 75.
  void SolvePlain(int bone) {
    BoneFrame sum{glm::mat3(0), 1, 0, 0};
    for (const Place& place : _pose.bones[bone].places) {
      const BoneFrame frame = Below(Frame(place.anchor), bone, place.offset + Shift(bone));
      sum.matrix += frame.matrix * place.weight;
      sum.alpha += frame.alpha * place.weight;
      sum.shown += frame.shown * place.weight;
    }
    _frames[bone] = sum;
  }

  void SolveLimb(const Limb& limb) {
    // The socket comes from the rest pose: places that a pose gives the upper bone are not looked
    // at, only its channels.
    const Place& socket = _skeleton.rest.bones[limb.upper].places.front();
    const BoneFrame body = Frame(socket.anchor);
    const Vec2 start = socket.offset + Shift(limb.upper);
    // While a prop passes from leading a hand to being held by it, each depends on the other: the body stands in.
    for (int bone : {limb.upper, limb.lower, limb.end}) _begun[bone] = true, _frames[bone] = body;

    // A body squeezed to no width or height has no inverse, so the identity stands in.
    const bool edge_on = std::abs(glm::determinant(body.matrix)) < 1e-4f;
    const glm::mat3 to_body = edge_on ? glm::mat3(1) : glm::inverse(body.matrix);
    Joints sum;
    for (const Place& place : _pose.bones[limb.end].places) {
      const Vec2 target = to_body * Vec3(Frame(place.anchor).Point(place.offset + Shift(limb.end)), 1);
      const Joints joints = Reach(limb, target - start);
      sum.upper_turn += joints.upper_turn * place.weight;
      sum.lower_turn += joints.lower_turn * place.weight;
      sum.upper_length += joints.upper_length * place.weight;
      sum.lower_length += joints.lower_length * place.weight;
    }
    _frames[limb.upper] = Below(body, limb.upper, start, sum.upper_turn);
    _frames[limb.lower] = Below(_frames[limb.upper], limb.lower, {0, -sum.upper_length}, sum.lower_turn);
    _frames[limb.end] = Below(_frames[limb.lower], limb.end, {0, -sum.lower_length});
    _frames[limb.upper].stretch = sum.upper_length / limb.upper_length;
    // Taking off the tip can leave a lower length near or below zero, so the stretch is held to at
    // least a tenth.
    _frames[limb.lower].stretch = std::max(sum.lower_length / limb.lower_length, 0.1f);
  }

  const Skeleton& _skeleton;
  const Pose& _pose;
  std::vector<BoneFrame> _frames;
  std::vector<bool> _begun;
};

}  // namespace

void BonePose::MoveTowards(const std::vector<Place>& targets, float share) {
  for (Place& place : places) place.weight *= 1 - share;
  for (const Place& target : targets) {
    const auto same = std::find_if(places.begin(), places.end(), [&](const Place& place) {
      return place.anchor == target.anchor && place.offset == target.offset;
    });
    if (same == places.end()) {
      places.push_back({target.anchor, target.offset, target.weight * share});
    } else {
      same->weight += target.weight * share;
    }
  }
  std::erase_if(places, [](const Place& place) { return std::abs(place.weight) < 1e-5f; });
}

Color BonePose::Tint() const {
  const auto part = [this](Channel channel) { return std::clamp((*this)[channel], 0.f, 1.f); };
  return {part(Channel::Red), part(Channel::Green), part(Channel::Blue)};
}

std::optional<int> Skeleton::Find(std::string_view name) const {
  const auto found = std::find_if(bones.begin(), bones.end(), [&](const Bone& bone) { return bone.name == name; });
  if (found == bones.end()) return std::nullopt;
  return static_cast<int>(found - bones.begin());
}

// Grows bones and rest.bones together, so that one index serves both. The mirror starts as that
// index, which is why it can be returned.
int Skeleton::Add(Bone bone, Place place) {
  bone.mirror = static_cast<int>(bones.size());
  bones.push_back(std::move(bone));
  rest.bones.emplace_back().places = {place};
  return bones.back().mirror;
}

std::vector<BoneFrame> Skeleton::Solve(const Pose& pose) const { return Solver(*this, pose).SolveAll(); }

}  // namespace engine
