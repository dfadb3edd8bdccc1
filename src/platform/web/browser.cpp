#include "platform/web/browser.h"

namespace platform::web {

void Start() {
  KeepDataFolder();
  FollowVisibility();
  TakeBackGesture();
  UnlockSoundOnFirstTouch();
  ShowKeyboardForTyping();
}

}  // namespace platform::web
