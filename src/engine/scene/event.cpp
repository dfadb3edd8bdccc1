/*
 * Keeps an event's subscriptions as shared slots in the order they were added. A raise walks a
 * snapshot that shares these slots, so a removal marks its slot as well as dropping it from the
 * list, and the raise then skips it. Slots whose owner has ended are swept out by later changes to
 * the list.
 */
#include "engine/scene/event.h"

#include <algorithm>

namespace engine {

Connection EventBase::Attach(std::shared_ptr<Slot> slot, const Tracked* owner, std::string key) {
  static long connections = 0;
  Sweep();
  *slot = {Connection{++connections}, owner, owner ? owner->GetLifetime() : Lifetime(), std::move(key)};
  return _slots.emplace_back(std::move(slot))->connection;
}

EventBase::Slots EventBase::Snapshot() const { return _slots; }

void EventBase::Remove(Connection connection) {
  for (auto& slot : _slots) slot->removed |= slot->connection == connection;
  Sweep();
}

void EventBase::Remove(const Tracked* owner) {
  for (auto& slot : _slots) slot->removed |= slot->owner == owner;
  Sweep();
}

void EventBase::RemoveLast(const Tracked* owner, const std::string& key) {
  // Leaves only live slots, so the search from the back finds the latest one still in force.
  Sweep();
  const auto last = std::find_if(_slots.rbegin(), _slots.rend(),
                                 [&](const auto& slot) { return slot->owner == owner && slot->key == key; });
  if (last != _slots.rend()) Remove((*last)->connection);
}

void EventBase::Clear() {
  // Clearing the list alone would not stop a raise already under way.
  for (auto& slot : _slots) slot->removed = true;
  _slots.clear();
}

bool EventBase::Empty() const {
  return std::none_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->Live(); });
}

void EventBase::Sweep() {
  std::erase_if(_slots, [](const auto& slot) { return !slot->Live(); });
}

}  // namespace engine
