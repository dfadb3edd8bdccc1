#include "platform/web/browser.h"

namespace platform::web {

void Start() {
  KeepDataFolder();
  FollowVisibility();
  TakeBackGesture();
  ShowKeyboardForTyping();
}

}  // namespace platform::web
