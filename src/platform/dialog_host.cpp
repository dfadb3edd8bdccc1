#include "platform/dialog_host.h"

#include <set>

#include "engine/scene/frame_loop.h"

namespace platform {
namespace {

/// Stands in while nothing can draw a dialog, so that no flow waits for ever.
class UnattendedHost final : public DialogHost {
 public:
  Id Show(Dialog dialog) override {
    const Id id = ++_last_id;
    if (dialog.buttons.empty() || !dialog.on_answer) return id;
    _open.insert(id);
    engine::FrameLoop::Post([this, id, answer = std::move(dialog.on_answer)] {
      if (_open.erase(id) > 0) answer(0);
    });
    return id;
  }

  void Close(Id id) override { _open.erase(id); }

 private:
  Id _last_id = 0;
  std::set<Id> _open;
};

DialogHost* installed = nullptr;

}  // namespace

DialogHost& DialogHost::Current() {
  static UnattendedHost unattended;
  return installed ? *installed : unattended;
}

void DialogHost::Install(DialogHost* host) { installed = host; }

}  // namespace platform
