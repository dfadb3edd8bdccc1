/*
 * Opens the stored address once the parental gate reports a pass.
 */
#include "ui/buttons/open_link_on_click.h"

#include "engine/input/touch_listener.h"
#include "platform/device.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

void OpenLinkOnClick::OnCreate() {
  object().Get<engine::TouchListener>()->OnClick.Add(this, &OpenLinkOnClick::OnClick);
}

void OpenLinkOnClick::OnClick() {
  if (url.empty()) return;
  // The callback holds its own copy of the address, so it needs neither this component nor an
  // unchanged url when the gate answers.
  PopupManager::Instance->ShowParentGate([address = url](bool passed) {
    if (passed) platform::Device::Current().OpenUrl(address);
  });
}

}  // namespace tollimo
