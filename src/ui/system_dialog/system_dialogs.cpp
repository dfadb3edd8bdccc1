#include "ui/system_dialog/system_dialogs.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace tollimo {

SystemDialogs::Id SystemDialogs::Show(platform::Dialog dialog) {
  const DialogView view = BuildDialogView(object(), dialog);
  const Id id = Hold(view.root);
  for (int index = 0; const auto& button : view.buttons) {
    button->OnClick.Add(this, [this, id, index, answer = dialog.on_answer] {
      Close(id);
      if (answer) answer(index);
    });
    ++index;
  }
  return id;
}

SystemDialogs::Id SystemDialogs::Hold(engine::Object& screen) {
  _open[++_last_id] = screen;
  engine::Input::SetModal(true);
  return _last_id;
}

void SystemDialogs::Close(Id id) {
  const auto entry = _open.extract(id);
  if (!entry) return;
  if (entry.mapped()) entry.mapped()->Destroy();
  engine::Input::SetModal(!_open.empty());
}

void SystemDialogs::ShowToast(const platform::DialogRow& toast) {
  _toasts.push_back(toast);
  if (_toasts.size() == 1) StartRoutine(PlayToasts());
}

engine::Routine SystemDialogs::PlayToasts() {
  constexpr float kAbove = 590, kInView = 440, kSlideSeconds = 0.35f, kStaySeconds = 3;
  for (; !_toasts.empty(); _toasts.pop_front()) {
    const engine::Handle<engine::Object> view = BuildToastView(object(), _toasts.front()).MoveTo({0, kAbove});
    engine::Tween::To(*view, kSlideSeconds).Position({0, kInView, 0}).Eased(engine::Ease::BackOut).IgnoreTimeScale();
    co_await engine::RealSeconds(kStaySeconds);
    engine::Tween::To(*view, kSlideSeconds).Position({0, kAbove, 0}).Eased(engine::Ease::In).IgnoreTimeScale();
    co_await engine::RealSeconds(kSlideSeconds);
    view->Destroy();
  }
}

void SystemDialogs::OnDestroy() {
  engine::Input::SetModal(false);
  Install(nullptr);
}

}  // namespace tollimo
