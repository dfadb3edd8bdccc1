#pragma once

#include "ui/tween_sequences/tween_container.h"

namespace tollimo {

/// Each time it is shown, rewinds those of its tweeners whose objects are shown, and hides these objects.
class ResetTween final : public engine::Component {
 public:
  Tweeners tweenlist;

 protected:
  void OnShow() override {
    for (const auto& tweener : tweenlist) {
      if (!tweener || !tweener->ActiveSelf()) continue;
      tweener->ResetToBeginning();
      tweener->Hide();
    }
  }
};

}  // namespace tollimo
