#include "engine/resources/resources.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/resources/arrivals.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path data_folder;
void (*on_file_replaced)() = nullptr;

fs::path DefaultDataFolder() {
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home == '/') {
    return fs::path(data_home) / "tollimo";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/tollimo";
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// The kernel's own files tell a size that is only a bound, such as 4096 for "0-7\n".
bool SizeIsExact([[maybe_unused]] int file) {
#ifdef __linux__
  struct statfs system {};
  return fstatfs(file, &system) != 0 || (system.f_type != SYSFS_MAGIC && system.f_type != PROC_SUPER_MAGIC);
#else
  return true;
#endif
}

}  // namespace

fs::path Resources::AssetPath(std::string_view relative) { return ProgramFolder() / "assets" / relative; }

std::optional<std::string> Resources::Text(std::string_view name) {
  if (name.starts_with('/') || name.find("..") != std::string_view::npos) return std::nullopt;
  for (const char* ending : {".json", ".txt", ".html"}) {
    if (auto text = ReadFile(AssetPath(std::string(name) + ending))) return text;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::Names(std::string_view folder, std::string_view ending) {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(AssetPath(folder), missing)) {
    if (entry.path().extension() == ending) names.push_back(entry.path().stem());
  }
  for (std::string& name : Arrivals::Coming(folder, ending)) names.push_back(std::move(name));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

const fs::path& Resources::DataFolder() {
  if (data_folder.empty()) SetDataFolder(DefaultDataFolder());
  return data_folder;
}

void Resources::SetDataFolder(const fs::path& folder) {
  data_folder = fs::absolute(folder);
  std::error_code reported_by_the_first_write;
  fs::create_directories(data_folder, reported_by_the_first_write);
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t max_bytes) {
  Arrivals::Reading(path);
  // Not blocking, so that a pipe in a file's place cannot hold up the game before it is refused.
  int file = -1;
  do file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  while (file < 0 && errno == EINTR);
  if (file < 0) return std::nullopt;
  struct stat status {};
  int error = fstat(file, &status) != 0 ? errno : 0;
  if (!error && !S_ISREG(status.st_mode)) error = EINVAL;
  if (!error && static_cast<std::uintmax_t>(status.st_size) > max_bytes) error = EFBIG;
  std::string bytes;
  char block[65536];
  while (!error) {
    const ssize_t count = read(file, block, sizeof block);
    if (count == 0) break;
    if (count < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    // It may have grown since it was measured.
    if (bytes.size() + count > max_bytes) error = EFBIG;
    bytes.append(block, count);
  }
  // A network or FUSE file system can end a read early without a word: what it gave is not the file.
  if (!error && bytes.size() < static_cast<std::uintmax_t>(status.st_size) && SizeIsExact(file)) error = EIO;
  close(file);
  errno = error;
  if (error) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  std::error_code reported_by_open;
  fs::create_directories(path.parent_path(), reported_by_open);
  // A name of its own for each write, so that what a crash or another process left at one name cannot stop them all.
  static std::atomic<unsigned> writes{0};
  static const unsigned salt = std::random_device()();
  const std::string unfinished = fmt::format("{}.{}-{}-{:08x}.tmp", path.string(), getpid(), writes.fetch_add(1), salt);
  const int file = open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file < 0) return false;
  bool done = WriteAll(file, bytes) && fsync(file) == 0;
  int error = done ? 0 : errno;
  if (close(file) != 0 && done) error = errno, done = false;
  if (done && std::rename(unfinished.c_str(), path.c_str()) == 0) {
    // The rename reaches the disk with the folder.
    const int folder =
        open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    done = folder >= 0 && fsync(folder) == 0;
    error = done ? 0 : errno;
    if (folder >= 0) close(folder);
    // The file is in its place, whether or not the folder reached the disk.
    if (on_file_replaced) on_file_replaced();
    errno = error;
    return done;
  }
  if (done) error = errno;
  unlink(unfinished.c_str());
  errno = error;
  return false;
}

void OnFileReplaced(void (*store)()) { on_file_replaced = store; }

}  // namespace engine
