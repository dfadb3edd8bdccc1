/*
 * Reads and writes the settings in the save on each call, and takes the device facts from the
 * platform layer.
 */
#include "profile/settings.h"

#include "framework/game_config.h"
#include "framework/storage/local_storage.h"
#include "framework/util/text.h"
#include "platform/device.h"
#include "profile/saved_values.h"

namespace tollimo {

// The header expands the same list into declarations, so an entry added there gets both its
// declaration and its body.
#define VALUE(Type, Name, key)                             \
  Type Settings::Name() { return saved::Read<Type>(key); } \
  void Settings::Set##Name(const Type& value) { saved::Write(key, value); }
#include "profile/settings_values.inc"

int Settings::ServerTimestamp() {
  constexpr char kKey[] = "server_utc_time";
  // The key is looked for first because an absent one would read as 0, which is itself a valid
  // timestamp.
  return LocalStorage::Instance().HasKey(kKey) ? saved::Read<int>(kKey) : -1;
}

DateTime Settings::ServerDateTime() {
  const int stamp = ServerTimestamp();
  // The -1 must not be converted, as it would give a believable date, one second before 1970.
  return stamp == -1 ? DateTime(1, 1, 1) : Util::FromUnixTimestamp(stamp);
}

bool Settings::IsLowEndDevice() { return platform::Device::Current().Facts().memory_mb <= 512; }

float Settings::iOSVersion() {
  constexpr std::string_view kPrefix = "iPhone OS ";
  std::string_view system = platform::Device::Current().Facts().os_description;
  if (system.starts_with(kPrefix)) system.remove_prefix(kPrefix.size());
  return Util::ParseFloat(system.substr(0, 1)).value_or(0);
}

int Settings::AndroidOSVersion() {
  // A read that throws leaves this unset, so that the next call asks again.
  static const int level = platform::Device::Current().ApiLevel();
  return level;
}

std::string Settings::PrivacyPolicyURL() { return GameConfig::PrivacyPolicyURL(); }

}  // namespace tollimo
