#include "services/notifications/notification_tray.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/arrivals.h"
#include "engine/ui/button.h"

namespace tollimo {
namespace {

using platform::SimulatedNotifications;

constexpr float kOpenSeconds = 10;

std::vector<std::string> FilesShownBy(const engine::Object& sheet) {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (const auto& sprite : sheet.GetAllInChildren<engine::Sprite>()) pictures.push_back(sprite->GetTexture());
  return engine::Texture::FilesOf(pictures);
}

}  // namespace

void NotificationTray::OnCreate() { SimulatedNotifications::Instance().OnDue.Add(this, &NotificationTray::Open); }

void NotificationTray::OnFrame() {
  if (!_sheet || !_sheet->ActiveSelf() || !engine::Input::PointerDown()) return;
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
  // The reminders that fell due while the game was away are told as it starts, perhaps before the pictures of the
  // places that they lead to have come with the house: the tray waits for them out of sight, and is then shown.
  const std::vector<std::string> files = FilesShownBy(*_sheet);
  if (engine::Arrivals::Of(files) == engine::Arrivals::State::kHere) return Show();
  _sheet->SetActive(false);
  StartRoutine("Show", ShowOnceHere(files));
}

void NotificationTray::Show() {
  _sheet->SetActive(true);
  Invoke("Close", kOpenSeconds, &NotificationTray::Close);
}

engine::Routine NotificationTray::ShowOnceHere(std::vector<std::string> files) {
  using State = engine::Arrivals::State;
  for (;;) {
    const State state = engine::Arrivals::Of(files);
    if (state == State::kHere) break;
    // With no network and no copy kept, they are let go: a reminder is no more than that.
    if (state == State::kUnreachable) {
      if (_sheet) _sheet->Destroy();
      co_return;
    }
    co_await engine::Seconds(0.25f);
  }
  if (_sheet) Show();
}

void NotificationTray::Close() {
  CancelInvoke("Close");
  StopRoutine("Show");
  if (_sheet) _sheet->Destroy();
}

}  // namespace tollimo
