#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/scene/object.h"
#include "platform/dialog_host.h"

namespace engine {
class Button;
}

namespace tollimo {

/// Shows the device's modal dialogs in the game's window. It is the installed host for as long as it exists.
class SystemDialogs final : public engine::Component, public platform::DialogHost {
 public:
  Id Show(platform::Dialog dialog) override;
  void Close(Id id) override;
  /// Holds another of the device's screens as modal, like a dialog. Close destroys it. The back key runs `on_back`
  /// while the screen is in front; without it the screen ignores that key.
  Id Hold(engine::Object& screen, std::function<void()> on_back = {});
  /// They take turns.
  void ShowToast(const platform::DialogRow& toast) override;

 protected:
  void OnCreate() override { Install(this); }
  void OnFrame() override;
  void OnDestroy() override;

 private:
  engine::Routine PlayToasts();

  /// The first is on screen.
  std::deque<platform::DialogRow> _toasts;
  struct Held {
    engine::Handle<engine::Object> screen;
    std::function<void()> on_back;
  };
  /// The latest is in front.
  std::map<Id, Held> _open;
  Id _last_id = 0;
};

struct DialogView {
  engine::Object& root;
  /// In the dialog's order, as "DialogButton0", "DialogButton1", ...
  std::vector<engine::Handle<engine::Button>> buttons;
};
/// One dialog, as "SystemDialog", as high as its contents need.
DialogView BuildDialogView(engine::Object& parent, const platform::Dialog& dialog);
/// As "SystemToast", about the parent's origin.
engine::Object& BuildToastView(engine::Object& parent, const platform::DialogRow& toast);

/// Call it once, with the interface's root: the host outlives the loading of scenes.
SystemDialogs& BuildSystemDialogs(engine::Object& parent);

}  // namespace tollimo
