#include "engine/resources/log.h"
#include "framework/jobs/dispatcher.h"

namespace tollimo {

// A page has a single thread: the work waits for a frame of its own on it.
void Dispatcher::ToBackgroundThread(Action action) {
  ToMainThread([action = std::move(action)] { engine::Guard("Dispatcher", action); });
}

}  // namespace tollimo
