#pragma once

#include "engine/tween/tweeners.h"
#include "engine/ui/button.h"

namespace tollimo {

/// Slides a panel for choosing the language in and out. No screen opens it while there are only English texts.
class LocalisationHandler final : public engine::Component {
 public:
  engine::Handle<engine::Object> popupPanel;
  engine::Handle<engine::Button> switchLanguageBtn, closeBtn;
  engine::Handle<engine::TweenPosition> anim;

  void ShowPanel() {
    anim->OnFinished.Remove(this);
    popupPanel->Show();
    anim->PlayForward();
  }
  void HidePanel() {
    anim->OnFinished.AddOnce(this, &LocalisationHandler::disablePanel);
    anim->PlayReverse();
  }
  void disablePanel() { popupPanel->Hide(); }
};

}  // namespace tollimo
