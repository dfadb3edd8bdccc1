#pragma once

#include <string>

#include "engine/animation/rig_data.h"

namespace engine {

/// Compiles the lines of keys that assets/clips/README.md describes. Whatever is wrong in them throws a DataError.
class KeyReader {
 public:
  /// The skeleton and the poses are the rig's own, or copies to which a cut-scene adds.
  KeyReader(const RigData& rig, Skeleton& skeleton, PoseBook& poses) : _rig(rig), _skeleton(skeleton), _poses(poses) {}

  /// Adds them to the skeleton, hidden, resting as their words say.
  void ReadProps(const DataNode& props);
  /// Adds them to the book.
  void ReadPoses(const DataNode& poses);
  Clip Read(std::string name, const DataNode& node) const;
  /// The same for a state of an animator, which can do less than a cut-scene.
  Clip ReadForAnimator(std::string name, const DataNode& node) const;
  /// A clip that takes up the pose of these words at once.
  Clip ReadStill(const DataNode& words, const std::string& subject = {}) const;

 private:
  void ReadLine(const DataNode& line, Clip& clip) const;

  const RigData& _rig;
  Skeleton& _skeleton;
  PoseBook& _poses;
};

}  // namespace engine
