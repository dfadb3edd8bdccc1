#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/scene/frame_loop.h"
#include "platform/desktop/simulated_notifications.h"
#include "platform/web/browser.h"

namespace {

EM_JS(bool, IsReminderTapped, (), { return Module.isReminderTapped(); });
EM_JS(void, AskForNotifications, (), { Module.askForNotifications(); });
EM_JS(char*, TakeTappedReminder, (), {
  var data = Module.takeTappedReminder();
  return allocateUTF8(data == null ? "" : String(data));
});

std::string TakenReminder() {
  char* data = TakeTappedReminder();
  std::string text = data;
  free(data);
  return text;
}

}  // namespace

namespace platform::web {
namespace {

/// The desktop's reminders, which a page keeps in the data folder too, and the browser's permission to show them.
class BrowserNotifications final : public LocalNotifications {
 public:
  void CreateNotification(Device& activity, const Notification& notification, std::int64_t delay_seconds) override {
    Kept().CreateNotification(activity, notification, delay_seconds);
  }
  void ClearAllNotifications(Device& activity) override { Kept().ClearAllNotifications(activity); }
  std::optional<std::string> GetNotificationData(Device& activity) override {
    return Kept().GetNotificationData(activity);
  }
  void RequestPermission(Device&) override { AskForNotifications(); }

 private:
  static SimulatedNotifications& Kept() { return SimulatedNotifications::Instance(); }
};

}  // namespace

void ShowRemindersWhileHidden() {
  static BrowserNotifications notifications;
  LocalNotifications::Install(&notifications);
  // A tapped reminder brings the page back, and the game goes where it leads, as after a tap on the desktop's.
  engine::FrameLoop::Each(engine::Phase::Input, [] {
    if (!IsReminderTapped()) return;
    SimulatedNotifications::Tap({.data = TakenReminder()});
  });
}

}  // namespace platform::web
