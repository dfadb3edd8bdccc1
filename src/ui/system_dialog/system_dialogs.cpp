/*
 * Keeps the open screens in a map by rising id, so the last entry is in front and gets the back
 * key. Show builds a dialog and passes it to Hold; an answer goes through Close, and input stays
 * modal until the map is empty. Toasts are apart from this: one routine plays their queue.
 */
#include "ui/system_dialog/system_dialogs.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace tollimo {

SystemDialogs::Id SystemDialogs::Show(platform::Dialog dialog) {
  const DialogView view = BuildDialogView(object(), dialog);
  // The id that Hold will give out below, taken early so that the handlers can capture it. No
  // other Hold may come in between.
  const Id id = _last_id + 1;
  const auto answer = [this, id, on_answer = dialog.on_answer](int index) {
    // Closed first, so the answer finds this dialog gone and can open another.
    Close(id);
    if (on_answer) on_answer(index);
  };
  for (int index = 0; const auto& button : view.buttons) {
    button->OnClick.Add(this, [answer, index] { answer(index); });
    ++index;
  }
  // As on a phone, the back key cancels: it answers with the last button, which is the negative one. A dialog
  // without buttons waits to be closed.
  std::function<void()> on_back;
  if (const int last = static_cast<int>(view.buttons.size()) - 1; last >= 0) on_back = [answer, last] { answer(last); };
  return Hold(view.root, std::move(on_back));
}

SystemDialogs::Id SystemDialogs::Hold(engine::Object& screen, std::function<void()> on_back) {
  _open[++_last_id] = {screen, std::move(on_back)};
  engine::Input::SetModal(true);
  return _last_id;
}

void SystemDialogs::OnFrame() {
  if (_open.empty() || !engine::Input::ModalBackKey()) return;
  // A copy, since answering erases this entry while its function still runs.
  if (const auto on_back = _open.rbegin()->second.on_back) on_back();
}

void SystemDialogs::Close(Id id) {
  // An id that is unknown or already closed extracts nothing, and Close then does nothing.
  const auto entry = _open.extract(id);
  if (!entry) return;
  if (entry.mapped().screen) entry.mapped().screen->Destroy();
  engine::Input::SetModal(!_open.empty());
}

void SystemDialogs::ShowToast(const platform::DialogRow& toast) {
  _toasts.push_back(toast);
  // The toast on view stays queued until it is done, so a size of 1 means that no routine is
  // running.
  if (_toasts.size() == 1) StartRoutine(PlayToasts());
}

engine::Routine SystemDialogs::PlayToasts() {
  constexpr float kAbove = 590, kInView = 440, kSlideSeconds = 0.35f, kStaySeconds = 3;
  for (; !_toasts.empty(); _toasts.pop_front()) {
    const engine::Handle<engine::Object> view = BuildToastView(object(), _toasts.front()).MoveTo({0, kAbove});
    engine::Tween::To(*view, kSlideSeconds).Position({0, kInView, 0}).Eased(engine::Ease::BackOut).IgnoreTimeScale();
    // The stay includes the slide in: 0.35 seconds moving, then 2.65 at rest.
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
