#include "platform/web/browser.h"

namespace platform::web {

void Start() {
  KeepDataFolder();
  KeepToOneGame();
  FollowVisibility();
  ShowRemindersWhileHidden();
  TakeBackGesture();
  ShowKeyboardForTyping();
}

}  // namespace platform::web
