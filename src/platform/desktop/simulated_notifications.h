#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "platform/local_notifications.h"

namespace platform {

/// Keeps pending notifications in a file of the data folder. A game that is closed or minimised can show nothing, so
/// those that fell due meanwhile are offered when it comes back, which is when it clears the list.
class SimulatedNotifications final : public LocalNotifications {
 public:
  struct Entry {
    /// UTC seconds.
    std::int64_t due = 0;
    std::string title, text, data;
  };

  static SimulatedNotifications& Instance();

  /// Raised on a later frame, the latest first, with one entry for each place that they lead to.
  engine::Event<const std::vector<Entry>&> OnDue;

  /// In the order of scheduling. What is damaged in the file is left out.
  static std::vector<Entry> Pending();
  /// As on a phone, the game leaves the front and comes back with the entry's data.
  static void Tap(const Entry& entry);

  void CreateNotification(Device& activity, const Notification& notification, std::int64_t delay_seconds) override;
  void ClearAllNotifications(Device& activity) override;
  std::optional<std::string> GetNotificationData(Device& activity) override;
};

}  // namespace platform
