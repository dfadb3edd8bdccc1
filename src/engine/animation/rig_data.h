#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_table.h"

namespace engine {

class DataNode;

/// Named lists of words, as assets/clips/README.md describes them.
using PoseBook = std::map<std::string, std::string, std::less<>>;

/// Everything in a rig's file and in the clip files that it names. It is read once, and shared.
struct RigData {
  struct Zone {
    std::string name;
    Place place;
    Vec2 size;
  };
  struct Prop {
    std::string name;
    int bone = 0;
    /// The name of the rig that it is, if it is more than the bone's picture.
    std::string rig;
    /// Laid over every pose while the prop is shown.
    Clip holding;
  };
  struct Blink {
    std::vector<int> bones;
    std::vector<std::string> open;
    std::string shut;
  };
  struct Mouth {
    int bone = 0;
    /// Each picture with the level from which it shows, quietest first.
    std::vector<std::pair<std::string, float>> shapes;
  };

  Skeleton skeleton;
  /// The point of the canvas that its object stands on.
  Vec2 origin{0};
  std::map<std::string, float, std::less<>> depths;
  Rig::Look slots;
  std::map<std::string, Rig::Look, std::less<>> looks;
  std::vector<Zone> zones;
  std::vector<Prop> props;
  Blink blink;
  Mouth mouth;
  /// Laid over every pose, always.
  std::optional<Clip> breathing;
  PoseBook poses;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
  StateTable states;

  static std::shared_ptr<const RigData> Load(const std::string& name);
  static std::shared_ptr<const RigData> Read(const DataNode& file);
};

}  // namespace engine
