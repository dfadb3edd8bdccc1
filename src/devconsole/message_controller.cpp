/*
 * Serves the console's message page: it publishes messages sent by a browser and records the paths
 * of those that pass through the broker. Requests only hand work to the dispatcher, and the broker
 * itself is used on the main thread. The recorded entries go into a queue under a lock, and a
 * request for the log takes them out.
 */
#include <fmt/format.h>

#include <utility>

#include "devconsole/controllers.h"
#include "devconsole/http_util.h"
#include "engine/resources/log.h"
#include "framework/jobs/dispatcher.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/message_broker_fragment.h"
#include "framework/util/date_time.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

using engine::Log;

std::string TimeOfDay() { return DateTime::Now().ToLongTimeString(); }

/// For a browser's strict parser, which the game's own writer does not serve: that leaves control characters raw.
std::string EscapeJson(std::string_view text) {
  std::string escaped;
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, static_cast<char>(c));
  }
  return escaped;
}

}  // namespace

ConsoleAnswer MessageController::Render(const ConsoleRequest& request) {
  if (request.Segments.size() > 2) Log::Debug("[MessageController] Segment: " + request.Segments[2]);
  if (request.LowerSegment(2) == "getlog") return {GetMessageLog(), ConsoleAnswer::JSON};

  const std::string enable = Util::ToLower(request.Query("enableLogging").value_or(""));
  // Without the parameter logging stays as it is; a text other than "true" or "on", in whatever
  // case, turns it off. This comes before publishing, so one request can switch logging on and
  // then send a message.
  if (!enable.empty()) MessageBrokerLogging(enable == "true" || enable == "on");
  const std::string message = request.Query("publish").value_or("");
  if (!message.empty()) return {Publish(message), ConsoleAnswer::JSON};

  const auto broker = HttpUtil::GetFromMainThread([] { return MessageBroker::Instance().ToString(); });
  return HttpUtil::RenderPage("messages", {{"messageBroker", broker}, {"loggingEnabled", _LoggingEnabled.load()}});
}

std::string MessageController::Publish(const std::string& json) {
  Log::Debug("PUBLISHING MESSAGE FROM HTTP = " + json);
  const JsonObject message = Json::TryParse(json).AsObject();
  if (message) Log::Debug("PUBLISHING MESSAGE FROM HTTP 2");
  const auto path = message["msg"].AsString();
  const JsonObject parameters = message["param"].AsObject();
  // The message needs both a text "msg" and an object "param"; if either is missing, nothing is
  // published.
  if (!path || !parameters) return R"([{ "msg":"*** Error parsing request","time":")" + TimeOfDay() + "\" }]";

  Log::Debug("PUBLISHING MESSAGE FROM HTTP 3");
  // Path and parameters are captured by copy, as the action may run after this method has
  // returned. The answer confirms just that the message was handed over.
  Dispatcher::Instance().ToMainThread([=] { MessageBroker::Publish(*path, parameters); });
  return R"([{ "msg": "PUBLISHED => )" + EscapeJson(*path) + R"(", "time":")" + TimeOfDay() + "\" }]";
}

std::string MessageController::GetMessageLog() {
  std::vector<std::string> entries;
  {
    const std::lock_guard lock(_lock);
    // The swap empties the queue, so an entry is given to one request and not repeated. Joining
    // and logging then happen without holding up the handler.
    entries.swap(_messageQueue);
  }
  const std::string log = "[" + Util::Join(entries, ",") + "]";
  Log::Debug(log);
  return log;
}

void MessageController::MessageBrokerLogging(bool enable) {
  // Under the lock, so that two requests reach the dispatcher in the order in which they changed the flag.
  const std::lock_guard lock(_lock);
  // A repeated request changes nothing and queues nothing, so the handler is not subscribed twice.
  if (_LoggingEnabled.exchange(enable) == enable) return;
  Dispatcher::Instance().ToMainThread([this, enable] {
    // Built anew for each switch, the callback carries this as its identity, which ties the later
    // removal to the earlier subscription. The controller must outlive both.
    const auto handler =
        BrokerCallback::Identified(this, std::bind_front(&MessageController::MessageBrokerHandler, this));
    enable ? MessageBroker::Subscribe("/", handler) : MessageBroker::UnSubscribe("/", handler);
  });
}

void MessageController::MessageBrokerHandler(const std::string& path, const JsonObject&) {
  const std::lock_guard lock(_lock);
  _messageQueue.push_back(R"({"msg":")" + EscapeJson(path) + R"(","time":")" + TimeOfDay() + "\"}");
}

}  // namespace tollimo
