#include "engine/resources/log.h"
#include "framework/jobs/dispatcher.h"

namespace tollimo {

// Each action has a thread of its own, and those that have ended are let go whenever another starts.
void Dispatcher::ToBackgroundThread(Action action) {
  const std::lock_guard lock(_lock);
  std::erase_if(_background, [](const std::future<void>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  _background.push_back(
      std::async(std::launch::async, [action = std::move(action)] { engine::Guard("Dispatcher", action); }));
}

}  // namespace tollimo
