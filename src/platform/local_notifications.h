#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Device;

struct Notification {
  std::string large_icon, small_icon;
  std::string title, text, ticker_text;
  std::string group_header, group_description;
  std::string expanded_header, expanded_summary;
  /// What a tap on it hands to the game.
  std::string data;
};

/// The device's service that shows a notification later, also when the game is no longer running. Any call may throw.
class LocalNotifications {
 public:
  /// The desktop's, unless another was installed. Null on a device that has none.
  static LocalNotifications* Current();
  static void Install(LocalNotifications* service);
  virtual ~LocalNotifications() = default;

  virtual void CreateNotification(Device& activity, const Notification& notification, std::int64_t delay_seconds) = 0;
  /// The data of a tapped notification stays readable.
  virtual void ClearAllNotifications(Device& activity) = 0;
  /// The data of the notification whose tap opened or resumed the game. It is reported once.
  virtual std::optional<std::string> GetNotificationData(Device& activity) = 0;
  /// Asks the device's owner to let the game's notifications show, on a device that asks before it does. Called
  /// just after the player has said yes to the game's own question, as some ask only then. The desktop never asks.
  virtual void RequestPermission(Device&) {}
};

}  // namespace platform
