/*
 * Lets another thread ask for a value that has to be read on the main thread, and wait for it up
 * to a time limit. The getter travels through the dispatcher, its result is copied in depth, and
 * the waiting thread is woken to take the copy. One lock and one condition variable serve all
 * calls, while each call has its own result slot. A wait that runs out or is abandoned gives an
 * empty optional, which callers must expect.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "devconsole/http_util.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "framework/game_config.h"
#include "framework/jobs/dispatcher.h"
#include "platform/device.h"

namespace tollimo::HttpUtil {
namespace {

std::mutex results_lock;
std::condition_variable result_ready;
bool abandoned = false;

// Objects and arrays are rebuilt at every level, so the waiting thread does not walk containers
// that the main thread may go on changing. Other values are returned as they are.
Json DeepCopy(const Json& value) {
  if (value.Is<JsonObject>()) {
    JsonObject copy = JsonObject::New();
    for (const auto& [key, member] : value.AsObject()) copy.Set(key, DeepCopy(member));
    return copy;
  }
  if (!value.Is<JsonArray>()) return value;
  JsonArray copy = JsonArray::New();
  for (const Json& element : value.AsArray()) copy.Add(DeepCopy(element));
  return copy;
}

Json GatherApplicationData() {
  platform::Device& device = platform::Device::Current();
  const platform::DeviceFacts& facts = device.Facts();
  const platform::GraphicsFacts graphics = device.Graphics();
  const std::pair<const char*, std::string> rows[] = {
      {"Current Scene", "<unknown>"},
      {"name", GameConfig::AppDisplayName()},
      {"company", GameConfig::CompanyName()},
      {"version", GameConfig::AppVersionText()},
      {"bundle identifier", GameConfig::BundleIdentifier()},
      {"platform", facts.platform},
      {"data path", engine::Resources::DataFolder()},
      {"internet", ToString(device.InternetReachability())},
      {"device model", facts.model},
      {"device name", facts.name},
      {"device id", device.UniqueId()},
      {"device os", facts.os_description},
      {"device memory", std::to_string(facts.memory_mb)},
      {"processor count", std::to_string(facts.processor_count)},
      {"processor freq", ""},
      {"processor type", facts.processor_type},
      {"graphics device name", graphics.name},
      {"graphics device vendor", graphics.vendor},
      {"graphics device version", graphics.version},
      {"graphics shader level", std::to_string(graphics.shader_level)},
      {"graphics max texture size", std::to_string(graphics.max_texture_size)},
      {"graphics memory", std::to_string(graphics.memory_mb)}};
  JsonObject data;
  for (const auto& [key, value] : rows) data.Set(key, value.empty() ? "<null>" : value);
  return data;
}

}  // namespace

std::optional<Json> GetFromMainThread(std::function<Json()> getter, double timeout) {
  // Shared, because the action outlives a wait that runs out.
  const auto result = std::make_shared<std::optional<Json>>();
  Dispatcher::Instance().ToMainThread([result, getter = std::move(getter)] {
    // Getter and copy run before the lock is taken, so a slow one does not hold up the other calls
    // that share it.
    Json value = DeepCopy(getter());
    const std::lock_guard lock(results_lock);
    *result = std::optional<Json>(std::in_place, std::move(value));
    // All waiters have to wake: a single notification could reach another call, which would find
    // its own slot empty and sleep on.
    result_ready.notify_all();
  });
  std::unique_lock lock(results_lock);
  // The condition is tested before sleeping as well, so a result that came before the wait began
  // is not missed. An abandoned call ends here too, without the warning.
  if (!result_ready.wait_for(lock, std::chrono::duration<double>(timeout),
                             [&] { return result->has_value() || abandoned; })) {
    engine::Log::Warning("[HttpUtil] GetFromMainThread TIMED OUT");
  }
  return std::move(*result);
}

// The flag stays as it is set: after true, present and later waits end at once, with a result only
// if it is already there, until false is passed.
void AbandonMainThreadCalls(bool abandon) {
  const std::lock_guard lock(results_lock);
  abandoned = abandon;
  result_ready.notify_all();
}

JsonObject GetApplicationData() { return GetFromMainThread(GatherApplicationData).value_or(Json()).AsObject(); }

}  // namespace tollimo::HttpUtil
