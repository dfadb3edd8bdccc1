/*
 * Passes calls to the native game centre and turns its text answers into an event. Both Native and
 * OnLoginCallback register the receiver first, so it is in place before a login can be answered.
 */
#include "services/gamehub/vesk_game_center_bridge.h"

#include <utility>

#include "platform/native_messages.h"

namespace tollimo {

void VeskGameCenterBridge::Register() {
  static bool registered = false;
  // The exchange returns the old value: false on the first call, which goes on to register, and
  // true afterwards.
  if (std::exchange(registered, true)) return;
  platform::NativeMessages::Register("VeskGameCenterBridge", "onNativeLoginCallback", [](const auto& status) {
    // A message without a status is treated as an error.
    onNativeLoginCallback(status.value_or(GC_LOGIN_STATUS_ERROR));
  });
}

platform::GameCenter& VeskGameCenterBridge::Native() {
  Register();
  return platform::GameCenter::Current();
}

engine::Event<VeskGameCenterBridge::GCLoginStatus>& VeskGameCenterBridge::OnLoginCallback() {
  static engine::Event<GCLoginStatus> event;
  Register();
  return event;
}

void VeskGameCenterBridge::onNativeLoginCallback(const std::string& statusStr) {
  OnLoginCallback()(statusStr == GC_LOGIN_STATUS_SUCCESS        ? GCLoginStatus::Success
                    : statusStr == GC_LOGIN_STATUS_VIEW_PRESENT ? GCLoginStatus::LoginViewPresent
                                                                : GCLoginStatus::Error);
}

}  // namespace tollimo
