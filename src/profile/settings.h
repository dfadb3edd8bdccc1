#pragma once

#include <string>

#include "framework/util/date_time.h"

namespace tollimo {

/// What belongs to the device and the running game more than to the child's progress: the two sound switches, the
/// clocks of the need meters and a few facts about the device. Like the profile, it reads and writes the save directly.
class Settings {
 public:
  Settings() = delete;

  static constexpr int MAX_FRIENDS_LIMIT = 200;

#define VALUE(Type, Name, key) \
  static Type Name();          \
  static void Set##Name(const Type& value);
#include "profile/settings_values.inc"

  /// The server time kept in the save, or -1.
  static int ServerTimestamp();
  /// The earliest time there is while the save holds no server time.
  static DateTime ServerDateTime();

  /// 512 MB of memory or less.
  static bool IsLowEndDevice();
  static bool IsCurrentDeviceSupported() { return true; }
  /// The major version of an iPhone's system; 0 on anything else.
  static float iOSVersion();
  static int AndroidOSVersion();
  static std::string PrivacyPolicyURL();
};

}  // namespace tollimo
