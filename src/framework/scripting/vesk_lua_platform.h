#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace tollimo {

/// All that a script gets of the operating system. Scripts can arrive from the network, so their files lie in the data
/// folder: a relative name starts there, and a name that leads out of it is an error. Failures throw.
class VeskLuaPlatform {
 public:
  enum StandardStream { In, Out, Error };

  std::shared_ptr<std::iostream> StandardInput = std::make_shared<std::stringstream>();
  std::shared_ptr<std::iostream> StandardOutput = std::make_shared<std::stringstream>();
  std::shared_ptr<std::iostream> StandardError = std::make_shared<std::stringstream>();

  static VeskLuaPlatform& Instance();
  /// The full path of a file that a script names.
  static std::filesystem::path Resolve(const std::string& filename);

  template <class Modules>
  Modules FilterSupportedCoreModules(Modules modules) const {
    return modules;
  }
  std::optional<std::string> GetEnvironmentVariable(const std::string& envvarname) const;
  bool IsRunningOnAOT() const { return false; }
  std::string GetPlatformName() const;
  void DefaultPrint(const std::string& content) const;
  std::optional<std::string> DefaultInput(const std::string&) const { return std::nullopt; }

  /// The caller closes it. Unlike in C, "r+" creates a missing file and "w+" does not.
  std::FILE* IO_OpenFile(const std::string& filename, std::string mode) const;
  std::iostream& IO_GetStandardStream(int type) const;
  std::string IO_OS_GetTempFilename() const;
  /// For the game's own use: no script can reach it.
  void OS_ExitFast(int exitCode) const;
  bool OS_FileExists(const std::string& file) const;
  void OS_FileDelete(const std::string& file) const;
  void OS_FileMove(const std::string& src, const std::string& dst) const;
  /// Runs nothing.
  int OS_Execute(const std::string&) const { return -1; }
};

}  // namespace tollimo
