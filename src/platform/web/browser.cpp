#include "platform/web/browser.h"

namespace platform::web {

void Start() {
  KeepDataFolder();
  KeepToOneGame();
  FollowVisibility();
  ShowRemindersWhileHidden();
  TakeBackGesture();
  UnlockSoundOnFirstTouch();
  ShowKeyboardForTyping();
}

}  // namespace platform::web
