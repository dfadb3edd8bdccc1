/*
 * Keeps handlers in one table by receiver and operation, and looks a message's handler up on
 * delivery rather than on sending, so that one registered in between still gets it.
 */
#include "platform/native_messages.h"

#include <map>

#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"

namespace platform::NativeMessages {
namespace {

using Address = std::pair<std::string, std::string>;

// An entry whose owner has ended stays in the table, passed over, until its address is registered
// again.
struct Entry {
  Handler handler;
  std::optional<engine::Lifetime> owner;
};

std::map<Address, Entry>& Table() {
  static std::map<Address, Entry> table;
  return table;
}

void Deliver(const Address& address, const Text& text) {
  const auto found = Table().find(address);
  // A copy, as the handler may register another in its place.
  const Entry entry = found == Table().end() ? Entry{} : found->second;
  if (entry.handler && (!entry.owner || entry.owner->Alive())) return entry.handler(text);
  engine::Log::Debug("[NativeMessages] Nobody handles " + address.first + "." + address.second);
}

}  // namespace

void Register(const std::string& receiver, const std::string& operation, Handler handler,
              const engine::Tracked* owner) {
  Table()[{receiver, operation}] = {std::move(handler), owner ? std::optional(owner->GetLifetime()) : std::nullopt};
}

void Send(const std::string& receiver, const std::string& operation, Text text) {
  // The closure holds its own strings, as the caller's may be gone by the time it runs.
  engine::FrameLoop::Post([address = Address(receiver, operation), text = std::move(text)] { Deliver(address, text); });
}

}  // namespace platform::NativeMessages
