/*
 * Answers questions about the device from system calls, files under /sys, /proc and /etc, the
 * locale variables and the deployment settings. Facts, the id and the granted permissions are read
 * at first use and then kept in the object. The id and the permissions are also written to the
 * data folder for later launches; a failed write is only logged, and the value in memory still
 * counts.
 */
#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "engine/resources/deployment.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Deployment;

constexpr char kIdFile[] = "device_id";
constexpr char kPermissionsFile[] = "permissions";
constexpr std::size_t kIdLength = 32;

// The rest of the first line that begins with the label, without the punctuation around it.
std::string ReadField(const fs::path& file, std::string_view label, std::string fallback) {
  std::istringstream lines(engine::ReadFile(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(label)) continue;
    // An empty label matches every line, so the first line with more than punctuation is taken.
    // For the label PRETTY_NAME, the line PRETTY_NAME="Some Linux" gives Some Linux: the search
    // starts after the label and skips the equals sign and the quote, and the closing quote is cut
    // from the end.
    const std::size_t first = line.find_first_not_of(" \t:=\"", label.size());
    if (first != line.npos) return line.substr(first, line.find_last_not_of(" \"") - first + 1);
  }
  return fallback;
}

// Such as "en_IN.UTF-8".
std::string LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

std::string Language() {
  const std::string locale = LocaleName();
  const std::string language = locale.substr(0, locale.find_first_of("_.@"));
  // "pt_BR.UTF-8" gives "pt"; "C.UTF-8" is cut to "C", which names no language and becomes "en".
  return language.empty() || language == "C" || language == "POSIX" ? "en" : language;
}

std::string Country() {
  const std::string locale = LocaleName();
  const std::size_t mark = locale.find('_');
  // "en_IN.UTF-8" gives "in" once lowered, and a locale without an underscore gives an empty
  // country.
  std::string country = mark == locale.npos ? "" : locale.substr(mark + 1, 2);
  for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return country;
}

DeviceFacts ReadFacts() {
  utsname system{};
  uname(&system);
  // For the memory, the page count is a 64-bit number before the multiplication, and the shift by
  // 20 turns bytes into megabytes: 4,194,304 pages of 4,096 bytes give 16,384.
  return {
      .platform = system.sysname,
      .manufacturer = ReadField("/sys/class/dmi/id/sys_vendor", "", "Generic"),
      .model = ReadField("/sys/class/dmi/id/product_name", "", "Desktop"),
      .device = system.machine,
      .name = system.nodename,
      .os_release = system.release,
      .os_description = fmt::format("{} ({} {})", ReadField("/etc/os-release", "PRETTY_NAME", "Unknown"),
                                    system.sysname, system.release),
      .language = Language(),
      .memory_mb = static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) >> 20),
      .processor_count = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
      .processor_type = ReadField("/proc/cpuinfo", "model name", system.machine),
  };
}

void Store(const fs::path& file, std::string_view text) {
  if (!engine::ReplaceFile(file, text)) engine::Log::Warning("[Device] Cannot write " + file.string());
}

fs::path Created(fs::path folder) {
  std::error_code reported_by_the_first_write;
  fs::create_directories(folder, reported_by_the_first_write);
  return folder;
}

}  // namespace

const DeviceFacts& DesktopDevice::Facts() {
  if (!_facts) _facts = ReadFacts();
  return *_facts;
}

GraphicsFacts DesktopDevice::Graphics() { return engine::System::Graphics(); }

std::string DesktopDevice::UniqueId() {
  if (_unique_id.empty()) _unique_id = ReadField(FilesFolder() / kIdFile, "", "");
  // A missing file, or one with anything but 32 lowercase hex digits, leads to a new id. Four
  // draws of eight digits each make exactly the length this check asks for.
  if (_unique_id.size() != kIdLength || _unique_id.find_first_not_of("0123456789abcdef") != _unique_id.npos) {
    // Not from the game's generator: a first launch would then draw other numbers than a later one with the same seed.
    std::random_device chance;
    _unique_id = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    Store(FilesFolder() / kIdFile, _unique_id);
  }
  return _unique_id;
}

int DesktopDevice::ApiLevel() { return Deployment::Integer("api_level"); }

PackageInfo DesktopDevice::Package() {
  return {Deployment::Text("app_version_text"), Deployment::Integer("app_version_code")};
}

Reachability DesktopDevice::InternetReachability() {
  // Offline wins: the carrier setting counts only while the game is online.
  if (!Deployment::Flag("online")) return Reachability::NotReachable;
  return Deployment::Flag("carrier_network") ? Reachability::ReachableViaCarrierDataNetwork
                                             : Reachability::ReachableViaLocalAreaNetwork;
}

std::optional<Telephony> DesktopDevice::TelephonyService() { return Telephony{.country_iso = Country()}; }

fs::path DesktopDevice::FilesFolder() { return engine::Resources::DataFolder(); }

fs::path DesktopDevice::PicturesFolder() {
  const std::string chosen = Deployment::Text("pictures_folder");
  return Created(FilesFolder() / (chosen.empty() ? "pictures" : chosen));
}

fs::path DesktopDevice::CacheFolder() { return Created(FilesFolder() / "cache"); }

std::set<std::string>& DesktopDevice::Granted() {
  if (!_granted) {
    _granted.emplace();
    std::istringstream names(engine::ReadFile(FilesFolder() / kPermissionsFile).value_or(""));
    // Names are split at whitespace, so the one-per-line layout that RequestPermissions writes
    // reads back as it was.
    for (std::string name; names >> name;) _granted->insert(name);
  }
  return *_granted;
}

void DesktopDevice::RequestPermissions(const std::vector<std::string>& permissions, int) {
  // Everything asked for is granted at once, without a question to the player. Granted loads the
  // stored names first, so the rewritten file keeps them, and the set drops repeats.
  Granted().insert(permissions.begin(), permissions.end());
  Store(FilesFolder() / kPermissionsFile, fmt::format("{}\n", fmt::join(Granted(), "\n")));
}

}  // namespace platform
