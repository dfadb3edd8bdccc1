#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// What a simulated service remembers between runs: texts by name, in a file of the data folder that only its owner
/// can read. A missing or damaged file is an empty one.
class ServiceRecords {
 public:
  explicit ServiceRecords(std::string service) : _service(std::move(service)) {}

  /// The folder of the simulated services' files.
  static std::filesystem::path Folder();

  std::map<std::string, std::string> All() const;
  /// Empty and 0 for a name that is not there.
  std::string Text(const std::string& name) const { return All()[name]; }
  int Number(const std::string& name) const;
  void Set(const std::string& name, const std::string& value) const;

 private:
  std::filesystem::path File() const { return Folder() / (_service + ".json"); }

  std::string _service;
};

/// What a simulated service says while the device is offline.
inline constexpr char kServiceUnreachable[] = "No network connection";

}  // namespace platform
