/*
 * Holds one table of settings, loaded from the assets' settings.json at the first use, and answers
 * typed reads from it. An overlay is parsed, cut down to the permitted keys if there is such a
 * list, checked whole against the table and only then written into it. Later overlays win over
 * earlier ones.
 */
#include "engine/resources/deployment.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

using Values = std::map<std::string, DataNode, std::less<>>;

// If the load throws, the table stays unset and the next call tries again.
Values& TheValues() {
  static Values values = [] {
    const auto members = DataNode::Load("settings.json").Members();
    return Values(members.begin(), members.end());
  }();
  return values;
}

const DataNode& Value(std::string_view key) {
  const auto found = TheValues().find(key);
  if (found == TheValues().end()) throw DataError("settings.json: there is no setting \"" + std::string(key) + "\"");
  return found->second;
}

// Reads the value as the type of the present one and drops the result: the DataError of a failed
// read is the check. Over a present 30, 45 passes and "45" throws.
void RequireSameType(const DataNode& value, const DataNode& built_in) {
  if (built_in.IsText()) value.Text();
  if (built_in.IsFlag()) value.Flag();
  if (built_in.IsNumber()) value.Integer();
  if (!built_in.IsArray()) return;
  for (const DataNode& item : value.Items()) item.Text();
}

void Apply(const DataNode& overlay, const std::function<bool(const std::string&)>& taken = nullptr) {
  auto members = overlay.Members();
  // This comes before the checks, so a key that is not taken cannot fail the overlay, even an
  // unknown one.
  if (taken) std::erase_if(members, [&](const auto& member) { return !taken(member.first); });
  for (const auto& [key, value] : members) {
    if (!TheValues().contains(key)) value.Fail("there is no such setting");
    RequireSameType(value, Value(key));
  }
  // A DataNode has no default constructor, so operator[] would not compile here. The checks above
  // mean that this replaces values and adds no key.
  for (const auto& [key, value] : members) TheValues().insert_or_assign(key, value);
}

}  // namespace

std::string Deployment::Text(std::string_view key) { return Value(key).Text(); }
int Deployment::Integer(std::string_view key) { return Value(key).Integer(); }
bool Deployment::Flag(std::string_view key) { return Value(key).Flag(); }

std::vector<std::string> Deployment::Texts(std::string_view key) {
  std::vector<std::string> texts;
  for (const DataNode& item : Value(key).Items()) texts.push_back(item.Text());
  return texts;
}

void Deployment::Overlay(std::string_view json) { Apply(DataNode::Parse(json, "settings")); }

// For a number setting a and keys {"a"}, the text {"a": 1, "b": 2} sets a and returns {"b"}.
std::vector<std::string> Deployment::OverlayOnly(std::string_view json, std::span<const std::string_view> keys) {
  std::vector<std::string> left_out;
  Apply(DataNode::Parse(json, "settings"), [&](const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
    left_out.push_back(key);
    return false;
  });
  return left_out;
}

void Deployment::OverlayFile(const std::filesystem::path& file) {
  // Every setting together is a few kilobytes.
  constexpr std::size_t kLargest = 1 << 20;
  const auto text = ReadFile(file, kLargest);
  if (!text && errno == EINVAL) throw DataError(file.string() + ": is not a regular file");
  if (!text && errno == EFBIG) throw DataError(file.string() + ": is larger than a settings file can be (1 MiB)");
  if (!text) throw DataError(file.string() + ": cannot be read (" + std::strerror(errno) + ")");
  Apply(DataNode::Parse(*text, file));
}

}  // namespace engine
