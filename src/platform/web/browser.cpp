#include "platform/web/browser.h"

namespace platform::web {

void Start() {
  KeepDataFolder();
  FollowVisibility();
  TakeBackGesture();
  UnlockSoundOnFirstTouch();
}

}  // namespace platform::web
