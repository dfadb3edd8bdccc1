#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class DataNode;

/// A way from some of an animator's states to another.
struct Transition {
  struct Condition {
    std::string parameter;
    int value = 1;
  };

  std::set<std::string> from;
  std::string to;
  /// All must hold. The triggers among them are consumed.
  std::vector<Condition> conditions;
  /// It waits until the clip has played through once.
  bool at_end = false;
  /// It goes before all others, and drops the triggers that earlier frames left unconsumed.
  bool afresh = false;
  float blend = 0.2f;
  /// An event to raise on the way, if any.
  std::string call;
};

/// The "animator" of a rig's file. Every clip of the rig is a state of the same name.
struct StateTable {
  std::string first;
  std::set<std::string, std::less<>> triggers, parameters;
  /// In order of precedence.
  std::vector<Transition> transitions;

  static StateTable Read(const DataNode& node, const std::vector<std::string>& states);
};

}  // namespace engine
