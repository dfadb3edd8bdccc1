#include "playtest/packs.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/resources/arrivals.h"
#include "engine/resources/data_node.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "pilot/pilot.h"

namespace playtest {
namespace {

using State = engine::Arrivals::State;

/// The files as a page is given them: each in its group, those of the start and the house at once, any other group
/// a moment after something first asks for one of its files, and none while the network is cut.
struct Packs {
  std::mutex mutex;
  std::map<std::string, std::string> group_of;
  std::set<std::string> here{"start", "home"};
  /// By group, when it was first asked for.
  std::map<std::string, double> asked;
  bool cut = false, used = false;
};

// A page's pack takes a moment to come, and a room polls a few times a second.
constexpr double kSecondsToCome = 0.5;

Packs& ThePacks() {
  static auto& packs = *new Packs;
  return packs;
}

bool Here(Packs& packs, const std::string& group) {
  if (packs.here.contains(group)) return true;
  const auto asked = packs.asked.find(group);
  if (packs.cut || asked == packs.asked.end() || engine::Clock::Time() < asked->second + kSecondsToCome) return false;
  packs.here.insert(group);
  return true;
}

std::string GroupOf(const Packs& packs, const std::string& file) {
  const auto found = packs.group_of.find(file);
  return found == packs.group_of.end() ? "start" : found->second;
}

State Of(const std::vector<std::string>& files) {
  Packs& packs = ThePacks();
  std::lock_guard lock(packs.mutex);
  bool coming = false;
  for (const std::string& file : files) {
    const std::string group = GroupOf(packs, file);
    if (Here(packs, group)) continue;
    // Cut off, a pack that is asked for fails; asked again once the network is back, it is fetched again.
    if (packs.cut) {
      packs.asked.erase(group);
      return State::kUnreachable;
    }
    packs.asked.try_emplace(group, engine::Clock::Time());
    coming = true;
  }
  return coming ? State::kComing : State::kHere;
}

std::vector<std::string> Coming(std::string_view folder, std::string_view ending) {
  Packs& packs = ThePacks();
  std::lock_guard lock(packs.mutex);
  const std::string under = "assets/" + std::string(folder) + "/";
  std::vector<std::string> names;
  for (const auto& [file, group] : packs.group_of) {
    if (!file.starts_with(under) || !file.ends_with(ending) || Here(packs, group)) continue;
    const std::string name = file.substr(under.size(), file.size() - under.size() - ending.size());
    if (name.find('/') == std::string::npos) names.push_back(name);
  }
  return names;
}

// As a page looks, asking for nothing: what reads pictures ahead leaves their packs to come in their turn.
bool HereUnasked(const std::vector<std::string>& files) {
  Packs& packs = ThePacks();
  std::lock_guard lock(packs.mutex);
  return std::all_of(files.begin(), files.end(),
                     [&](const std::string& file) { return Here(packs, GroupOf(packs, file)); });
}

void Reading(const std::string& file) {
  Packs& packs = ThePacks();
  std::lock_guard lock(packs.mutex);
  const std::string group = GroupOf(packs, file);
  if (!Here(packs, group)) engine::Log::Error("[Packs] " + file + " is read before its pack (" + group + ") came");
}

}  // namespace

void ArriveInPacks(const std::filesystem::path& groups) {
  const auto text = engine::ReadFile(groups);
  if (!text) throw std::runtime_error("cannot read " + groups.string());
  Packs& packs = ThePacks();
  for (const auto& [file, group] : engine::DataNode::Parse(*text, groups.string()).Members()) {
    packs.group_of[file] = group.Text();
  }
  packs.used = true;
  engine::Arrivals::Use({.of = Of, .coming = Coming, .reading = Reading, .here_unasked = HereUnasked});
}

void WaitForPacks() {
  Packs& packs = ThePacks();
  if (!packs.used) return;
  // What waited for a pack asks again a few times a second, and opens a frame or two after it has come.
  constexpr double kToOpen = 0.4;
  double until = 0;
  {
    std::lock_guard lock(packs.mutex);
    if (packs.cut) return;
    for (const auto& [group, asked] : packs.asked) until = std::max(until, asked + kSecondsToCome + kToOpen);
  }
  if (until > engine::Clock::Time()) pilot::Wait(until - engine::Clock::Time());
}

void CutTheNetwork(bool cut) {
  Packs& packs = ThePacks();
  std::lock_guard lock(packs.mutex);
  packs.cut = cut;
}

}  // namespace playtest
