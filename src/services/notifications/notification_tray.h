#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "platform/desktop/simulated_notifications.h"

namespace tollimo {

/// The desktop's stand-in for a phone's notification shade: the reminders that fell due while the game was away, each
/// of which can be tapped. It never holds the child up: a touch elsewhere, or a few seconds, put it away.
class NotificationTray final : public engine::Component {
 public:
  using Entries = std::vector<platform::SimulatedNotifications::Entry>;

  void Open(const Entries& entries);
  void Close();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPause() override { Close(); }
  void Show();
  engine::Routine ShowOnceHere(std::vector<std::string> files);

  engine::Handle<engine::Object> _sheet;
};

struct TrayView {
  engine::Object& sheet;
  /// In the entries' order, as "Reminder0", "Reminder1", ...
  std::vector<engine::Handle<engine::Object>> rows;
};
/// As "NotificationTray", hanging from the top of the screen.
TrayView BuildTrayView(engine::Object& parent, const NotificationTray::Entries& entries);

/// Call it once, with the interface's root: the tray outlives the loading of scenes.
NotificationTray& BuildNotificationTray(engine::Object& parent);

}  // namespace tollimo
