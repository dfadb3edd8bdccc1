#include "app/wiring.h"

#include <utility>

#include "backend/backend_hooks.h"
#include "profile/profile_hooks.h"

namespace tollimo {

void ConnectLayers() {
  static bool connected = false;
  if (std::exchange(connected, true)) return;
  ConnectProfile();
  ConnectOnlineServices();
}

}  // namespace tollimo
