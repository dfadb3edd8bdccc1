/*
 * Holds the one current device, making a desktop when none is there.
 */
#include "platform/device.h"

#include "platform/desktop/desktop_device.h"

namespace platform {
namespace {

std::unique_ptr<Device> current;

}  // namespace

std::string ToString(Reachability reachability) {
  // Indexed by the enum's value, so the order must match Reachability.
  constexpr const char* kNames[] = {"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
  return kNames[static_cast<int>(reachability)];
}

Device& Device::Current() {
  if (!current) current = std::make_unique<DesktopDevice>();
  return *current;
}

// Destroys the previous device, so references from Current must not be kept across this.
void Device::Install(std::unique_ptr<Device> device) { current = std::move(device); }

}  // namespace platform
