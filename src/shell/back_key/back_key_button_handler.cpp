/*
 * Puts a popup's close button on the back key's stack at each showing, if there is one.
 */
#include "shell/back_key/back_key_button_handler.h"

#include "shell/back_key/android_back_key_manager.h"

namespace tollimo {

void BackKeyButtonHandler::OnShow() {
  using Record = AndroidBackKeyManager::BackKeyStackItem;
  if (closeButton) AndroidBackKeyManager::AddState(std::make_shared<Record>(Record{closeButton, object()}));
}

}  // namespace tollimo
