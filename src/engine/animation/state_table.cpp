/*
 * Builds a StateTable from an animator's data node and fails on the node at fault when a name in
 * it is unknown. Parameters are gathered first, then groups, then transitions, because a
 * transition is checked against both earlier results. Groups are resolved to plain sets of states
 * while reading, so the finished table holds states alone.
 */
#include "engine/animation/state_table.h"

#include <algorithm>

#include "engine/animation/words.h"
#include "engine/resources/data_node.h"

namespace engine {
namespace {

/// The states that each name stands for: a state itself, a group, or "*".
using Groups = std::map<std::string, std::set<std::string>>;

// Words apply from left to right, so their order matters: "* -Walk" gives every state but Walk,
// while "-Walk *" still includes it.
std::set<std::string> ReadStates(const DataNode& node, std::string_view names, const Groups& groups) {
  std::set<std::string> states;
  for (const std::string& word : SplitWords(names)) {
    const bool without = word.starts_with('-');
    // The bool serves as the offset: 1 skips the minus sign, 0 keeps the whole word.
    const auto group = groups.find(word.substr(without));
    if (group == groups.end()) node.Fail("there is no state or group \"" + word + "\"");
    for (const std::string& state : group->second) without ? void(states.erase(state)) : void(states.insert(state));
  }
  return states;
}

// A bare "angry" asks for the value 1, "!angry" for 0 and "angry=3" for 3.
Transition::Condition ReadCondition(const DataNode& node, const std::string& word, const StateTable& table) {
  Transition::Condition condition{word};
  if (word.starts_with('!')) condition = {word.substr(1), 0};
  if (const auto equals = word.find('='); equals != word.npos) {
    const auto value = WordAsNumber(word.substr(equals + 1));
    if (!value) node.Fail("expected a number in \"" + word + "\"");
    condition = {word.substr(0, equals), static_cast<int>(*value)};
  }
  if (!table.parameters.contains(condition.parameter)) node.Fail("\"" + condition.parameter + "\" is not declared");
  return condition;
}

Transition ReadTransition(const DataNode& node, const StateTable& table, const Groups& groups) {
  const std::string line = node.Text();
  const auto colon = line.find(':'), arrow = line.find("->");
  // A missing colon is npos, the largest value, so the second test catches it as well as a colon
  // after the arrow.
  if (arrow == line.npos || colon > arrow) node.Fail("expected \"states: conditions -> state\"");

  Transition transition;
  transition.from = ReadStates(node, line.substr(0, colon), groups);
  // In "Idle: end -> Walk" the colon is at 4 and the arrow at 10, so this takes the 5 letters from
  // 5 on, " end ".
  for (const std::string& word : SplitWords(line.substr(colon + 1, arrow - colon - 1))) {
    if (word == "end") {
      transition.at_end = true;
    } else {
      transition.conditions.push_back(ReadCondition(node, word, table));
    }
  }
  for (const std::string& word : SplitWords(line.substr(arrow + 2))) {
    if (word == "afresh") {
      transition.afresh = true;
    } else if (word.starts_with("call:")) {
      transition.call = word.substr(5);
    } else if (const auto blend = WordAsNumber(word)) {
      transition.blend = *blend;
    } else {
      transition.to = word;
    }
  }
  if (!groups.at("*").contains(transition.to)) node.Fail("there is no state \"" + transition.to + "\"");
  return transition;
}

}  // namespace

StateTable StateTable::Read(const DataNode& node, const std::vector<std::string>& states) {
  node.AllowOnly({"first", "triggers", "flags", "integers", "groups", "transitions"});
  StateTable table;
  table.first = node["first"].Text();
  if (std::count(states.begin(), states.end(), table.first) == 0) node["first"].Fail("there is no such clip");
  for (const char* kind : {"triggers", "flags", "integers"}) {
    for (const DataNode& name : node[kind].Items()) table.parameters.insert(name.Text());
    // Copied after the first pass, while parameters holds nothing but triggers. Moving "triggers"
    // later in the list would count other kinds as triggers.
    if (kind == std::string_view("triggers")) table.triggers = table.parameters;
  }

  Groups groups{{"*", {states.begin(), states.end()}}};
  for (const std::string& state : states) groups[state] = {state};
  // Each group is resolved as it is read, so it can name states and the groups that came before
  // it, but not later ones.
  for (const auto& [name, members] : node["groups"].Members())
    groups[name] = ReadStates(members, members.Text(), groups);
  for (const DataNode& line : node["transitions"].Items())
    table.transitions.push_back(ReadTransition(line, table, groups));
  return table;
}

}  // namespace engine
