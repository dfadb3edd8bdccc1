#include "services/notifications/notification_tray.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace tollimo {
namespace {

using platform::SimulatedNotifications;

constexpr float kOpenSeconds = 10;

}  // namespace

void NotificationTray::OnCreate() { SimulatedNotifications::Instance().OnDue.Add(this, &NotificationTray::Open); }

void NotificationTray::OnFrame() {
  if (!_sheet || !engine::Input::PointerDown()) return;
  const auto touched = engine::Input::LastPressed();
  if (!touched || !touched->IsWithin(*_sheet)) Close();
}

void NotificationTray::Open(const Entries& entries) {
  Close();
  const TrayView view = BuildTrayView(object(), entries);
  _sheet = view.sheet;
  for (std::size_t i = 0; i < view.rows.size(); ++i) {
    view.rows[i]->Get<engine::Button>()->OnClick.Add(this,
                                                     [entry = entries[i]] { SimulatedNotifications::Tap(entry); });
  }
  Invoke("Close", kOpenSeconds, &NotificationTray::Close);
}

void NotificationTray::Close() {
  CancelInvoke("Close");
  if (_sheet) _sheet->Destroy();
}

}  // namespace tollimo
