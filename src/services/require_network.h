#pragma once

#include "framework/device/etcetera.h"
#include "platform/device.h"

namespace tollimo {

/// Whether the device has a network. When it has none, the player is told.
inline bool RequireNetwork() {
  if (platform::Device::Current().IsOnline()) return true;
  Etcetera::ShowAlert("No Internet", "Please check the internet connection and try again.", "Ok");
  return false;
}

}  // namespace tollimo
