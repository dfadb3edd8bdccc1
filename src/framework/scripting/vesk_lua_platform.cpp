/*
 * Carries out what a script asks of the operating system: files, standard streams, environment
 * variables, printing and quitting. The methods that take a file name pass it through `Resolve`
 * first, so one rule decides what lies in the data folder. Refusals are ScriptErrors, while
 * failures of the system itself come as `std::system_error` or a class derived from it.
 */
#include "framework/scripting/vesk_lua_platform.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "framework/game_config.h"
#include "framework/scripting/script_value.h"

namespace tollimo {

namespace fs = std::filesystem;

VeskLuaPlatform& VeskLuaPlatform::Instance() {
  // Never destroyed: interpreters close their streams as late as the end of the process.
  static auto* const instance = new VeskLuaPlatform;
  return *instance;
}

// Links and ".." are worked out before the comparison, and the file need not exist yet. With the
// folder /data, "a/../b.txt" gives /data/b.txt, while "../x" gives /x and throws. An absolute name
// replaces the folder in the join, and passes only if it leads back inside.
fs::path VeskLuaPlatform::Resolve(const std::string& filename) {
  const fs::path folder = fs::weakly_canonical(engine::Resources::DataFolder());
  fs::path path = fs::weakly_canonical(folder / filename);
  const fs::path inside = path.lexically_relative(folder);
  // "." is the folder itself, which is no file. A zero character is refused because C calls would
  // stop at it and open another name than the one checked.
  if (inside.empty() || inside == "." || *inside.begin() == ".." || filename.find('\0') != filename.npos) {
    throw ScriptError(filename + " is not in the data folder");
  }
  return path;
}

std::optional<std::string> VeskLuaPlatform::GetEnvironmentVariable(const std::string& envvarname) const {
  const char* value = std::getenv(envvarname.c_str());
  // A variable that is set but empty gives an empty text, not none.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string VeskLuaPlatform::GetPlatformName() const { return GameConfig::LuaPlatformName(); }

void VeskLuaPlatform::DefaultPrint(const std::string& content) const { engine::Log::Debug(content); }

std::FILE* VeskLuaPlatform::IO_OpenFile(const std::string& filename, std::string mode) const {
  static const std::map<std::string, int> FLAGS = {{"r", O_RDONLY},
                                                   {"r+", O_RDWR | O_CREAT},
                                                   {"w", O_WRONLY | O_CREAT | O_TRUNC},
                                                   {"w+", O_RDWR | O_TRUNC},
                                                   {"a", O_WRONLY | O_CREAT | O_APPEND},
                                                   {"a+", O_RDWR | O_CREAT | O_APPEND}};
  // "rb" and "r" mean the same on POSIX, so the table needs no binary modes.
  std::erase(mode, 'b');
  const auto flags = FLAGS.find(mode);
  if (flags == FLAGS.end()) throw ScriptError("invalid mode '" + mode + "'");
  const int descriptor = open(Resolve(filename).c_str(), flags->second | O_CLOEXEC, 0600);
  std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, mode.c_str());
  if (!file) throw std::system_error(errno, std::generic_category(), filename);
  return file;
}

std::iostream& VeskLuaPlatform::IO_GetStandardStream(int type) const {
  // Any type but `In` and `Out` gives the error stream.
  return *(type == In ? StandardInput : type == Out ? StandardOutput : StandardError);
}

std::string VeskLuaPlatform::IO_OS_GetTempFilename() const { return engine::Resources::DataFolder() / "luatemp"; }

void VeskLuaPlatform::OS_ExitFast(int) const { engine::FrameLoop::RequestQuit(); }

bool VeskLuaPlatform::OS_FileExists(const std::string& file) const { return fs::is_regular_file(Resolve(file)); }

void VeskLuaPlatform::OS_FileDelete(const std::string& file) const {
  // Only regular files count as existing, so a directory is refused here and never removed.
  if (!OS_FileExists(file)) throw ScriptError(file + ": no such file");
  fs::remove(Resolve(file));
}

void VeskLuaPlatform::OS_FileMove(const std::string& src, const std::string& dst) const {
  // Both names are resolved before anything moves, so a bad target leaves the source in place.
  fs::rename(Resolve(src), Resolve(dst));
}

}  // namespace tollimo
