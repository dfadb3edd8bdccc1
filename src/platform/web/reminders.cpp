#include <emscripten.h>

#include "engine/scene/frame_loop.h"
#include "platform/desktop/simulated_notifications.h"
#include "platform/web/browser.h"

namespace {

EM_JS(bool, IsReminderTapped, (), { return Module.isReminderTapped(); });
EM_JS(void, AskForNotifications, (), { Module.askForNotifications(); });

}  // namespace

namespace platform::web {

void ShowRemindersWhileHidden() {
  // A tapped reminder brings the page back, and the game goes where it leads, as after a tap on the desktop's.
  engine::FrameLoop::Each(engine::Phase::Input, [] {
    if (!IsReminderTapped()) return;
    SimulatedNotifications::Tap({.data = emscripten_run_script_string("Module.takeTappedReminder()")});
  });
}

void AskToShowReminders() { AskForNotifications(); }

}  // namespace platform::web
