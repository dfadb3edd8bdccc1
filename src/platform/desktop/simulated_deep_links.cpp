/*
 * Answers link requests from this machine alone, posting the replies to the frame loop. Whether
 * there is a network is asked when the posted reply runs, not when the request is made. ShareLink
 * builds on ShortLink and opens its dialog once the link is there. LoadRewards copies the credits
 * from the records to memory, and Redeem lowers that copy and writes it back.
 */
#include "platform/desktop/simulated_deep_links.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/resources/deployment.h"
#include "engine/scene/frame_loop.h"
#include "platform/device.h"
#include "platform/dialog_host.h"

namespace platform {
namespace {

using engine::FrameLoop;

constexpr char kCredits[] = "credits";

DeepLinks::Error NetworkError() { return Device::Current().IsOnline() ? DeepLinks::Error() : kServiceUnreachable; }

// Equal descriptions give equal links within a run; std::hash promises no more than that. The hash
// is cut to 32 bits and padded to eight hex digits, so 0x2a ends the link as 0000002a.
std::string LinkTo(const DeepLinks::Content& content, const DeepLinks::LinkProperties& properties) {
  std::string described = content.canonical_identifier + properties.feature + properties.channel;
  for (const auto& [key, value] : content.metadata) described += key + "=" + value;
  const auto hash = static_cast<std::uint32_t>(std::hash<std::string>()(described));
  return fmt::format("{}{:08x}", engine::Deployment::Text("short_link_base"), hash);
}

}  // namespace

DeepLinks& DeepLinks::Current() { return SimulatedDeepLinks::Instance(); }

SimulatedDeepLinks& SimulatedDeepLinks::Instance() {
  static SimulatedDeepLinks service;
  return service;
}

void SimulatedDeepLinks::Init(std::function<void(const Parameters&, const Error&)> callback) {
  FrameLoop::Post([callback = std::move(callback)] { callback({}, NetworkError()); });
}

void SimulatedDeepLinks::ShortLink(const Content& content, const LinkProperties& properties, LinkCallback callback) {
  // Kept at once, so it is set even when the reply turns out to be an error.
  linked = content;
  // The link is made now, because content and properties are references that may be gone when the
  // reply runs.
  FrameLoop::Post([url = LinkTo(content, properties), callback = std::move(callback)] {
    const Error error = NetworkError();
    callback(error ? "" : url, error);
  });
}

void SimulatedDeepLinks::ShareLink(const Content& content, const LinkProperties& properties, const std::string& message,
                                   LinkCallback callback) {
  ShortLink(content, properties, [message, callback = std::move(callback)](const std::string& url, const Error& error) {
    if (error) return callback(url, error);
    DialogHost::Current().Show({
        .title = "Share a link (simulated)",
        .text = message + url,
        .buttons = {"Share", "Cancel"},
        .on_answer = [url, callback](int button) { button == 0 ? callback(url, {}) : callback("", "Cancelled"); },
    });
  });
}

void SimulatedDeepLinks::LoadRewards(std::function<void(bool, const Error&)> callback) {
  FrameLoop::Post([this, callback = std::move(callback)] {
    if (const Error error = NetworkError()) return callback(false, error);
    // A negative record counts as 0. With 0 in memory and 5 in the records, before is 0 and the
    // callback gets true; loading again gives false.
    const int before = std::exchange(_credits, std::max(0, records.Number(kCredits)));
    callback(_credits != before, {});
  });
}

void SimulatedDeepLinks::Redeem(int count) {
  // Keeps the credits from going below 0: of 5 credits, redeeming 8 leaves 0, and redeeming -2
  // leaves 5.
  _credits -= std::clamp(count, 0, _credits);
  records.Set(kCredits, std::to_string(_credits));
}

}  // namespace platform
