/*
 * Keeps the pending list as a JSON file that is read whole and rewritten whole at each change.
 * Scheduling adds an entry with its due time, and clearing offers the due ones through OnDue
 * before emptying the list. A tap travels another way: Tap puts the entry's data into a launch
 * extra, and GetNotificationData takes it out.
 */
#include "platform/desktop/simulated_notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"
#include "platform/device.h"

namespace platform {
namespace {

using Entry = SimulatedNotifications::Entry;
using nlohmann::json;

constexpr char kTapExtra[] = "Notification_Data";

// Tells "nothing installed" from "null installed": without a value the simulated service is used,
// while an installed null makes Current return null.
std::optional<LocalNotifications*> installed;

std::filesystem::path File() { return Device::Current().FilesFolder() / "notifications.json"; }

void Store(const std::vector<Entry>& entries) {
  json list = json::array();
  for (const Entry& e : entries)
    list.push_back({{"due", e.due}, {"title", e.title}, {"text", e.text}, {"data", e.data}});
  // The replace handler puts a substitute character for invalid UTF-8, where dump would otherwise
  // throw. A failed write does throw.
  if (!engine::ReplaceFile(File(), list.dump(1, ' ', false, json::error_handler_t::replace))) {
    throw std::runtime_error("cannot write " + File().string());
  }
}

std::optional<std::string> TapData(Device& activity) {
  const auto data = activity.LaunchExtra(kTapExtra);
  // The payload of a push message arrives by the same road, as a JSON object, and is for another reader.
  return data && data->starts_with('{') ? std::nullopt : data;
}

// Sorted latest first, so the first entry met for a place is the one kept.
std::vector<Entry> DueAmong(std::vector<Entry> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.due > b.due; });
  std::set<std::string> places;
  std::vector<Entry> due;
  for (Entry& entry : entries) {
    // The time is tested first, so an entry still to come does not claim its place. At time 180,
    // entries 200 "a", 150 "b" and 100 "a" give 150 "b" and 100 "a".
    if (entry.due <= engine::Clock::UtcSeconds() && places.insert(entry.data).second) due.push_back(std::move(entry));
  }
  return due;
}

}  // namespace

LocalNotifications* LocalNotifications::Current() { return installed.value_or(&SimulatedNotifications::Instance()); }

void LocalNotifications::Install(LocalNotifications* service) { installed = service; }

SimulatedNotifications& SimulatedNotifications::Instance() {
  static SimulatedNotifications service;
  return service;
}

std::vector<Entry> SimulatedNotifications::Pending() {
  std::vector<Entry> entries;
  // A missing file reads as an empty list. Text that is not JSON gives a discarded value instead
  // of an exception, and at() then throws on it inside the loop, so the list ends up empty.
  for (const json& e : json::parse(engine::ReadFile(File()).value_or("[]"), nullptr, false)) {
    try {
      // A missing key or a value of the wrong type throws, which costs this entry alone.
      entries.push_back({e.at("due"), e.at("title"), e.at("text"), e.at("data")});
    } catch (const json::exception&) {
      continue;
    }
  }
  return entries;
}

void SimulatedNotifications::Tap(const Entry& entry) {
  engine::FrameLoop::Post([data = entry.data] {
    engine::FrameLoop::Pause();
    // Set between Pause and Resume, so that whoever reads it on coming back finds it.
    Device::Current().SetLaunchExtra(kTapExtra, data);
    engine::FrameLoop::Resume();
  });
}

void SimulatedNotifications::CreateNotification(Device&, const Notification& notification, std::int64_t delay_seconds) {
  auto entries = Pending();
  // Stored as a moment and not a delay, so it holds across runs: 60 seconds from 1000 is 1060.
  const std::int64_t due = engine::Clock::UtcSeconds() + delay_seconds;
  entries.push_back({due, notification.title, notification.text, notification.data});
  Store(entries);
}

void SimulatedNotifications::ClearAllNotifications(Device& activity) {
  // Read before the list is emptied below, which also drops the entries that are not due yet.
  const auto due = DueAmong(Pending());
  // Whoever came in by a notification has chosen already.
  if (!due.empty() && !TapData(activity)) engine::FrameLoop::Post([this, due] { OnDue(due); });
  // Replaced, as by every other write of the list, so that there is never a moment without the file.
  Store({});
}

std::optional<std::string> SimulatedNotifications::GetNotificationData(Device& activity) {
  const auto data = TapData(activity);
  // Removed once read, so one tap is answered once. A push payload is not touched.
  if (data) activity.SetLaunchExtra(kTapExtra, std::nullopt);
  return data;
}

}  // namespace platform
