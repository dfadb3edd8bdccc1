/*
 * One object plays both push interfaces, so a token from Grant serves registration and the request
 * for ids alike. Replies are posted and judge the state when they run.
 */
#include "platform/desktop/simulated_push.h"

#include <utility>

#include "engine/scene/frame_loop.h"

namespace platform {

using engine::FrameLoop;

PushPlugin& PushPlugin::Current() { return SimulatedPush::Instance(); }
PushService& PushService::Current() { return SimulatedPush::Instance(); }

SimulatedPush& SimulatedPush::Instance() {
  static SimulatedPush service;
  return service;
}

void SimulatedPush::Grant(std::string user_id, std::string push_token) {
  _user_id = std::move(user_id);
  _token = std::move(push_token);
  AnswerIdsLater();
}

void SimulatedPush::Open(PushMessage message) {
  FrameLoop::Post([this, message = std::move(message)] {
    // A message opened before Start still arrives if the handler is set by the time this runs;
    // otherwise it is dropped.
    if (_on_opened) _on_opened(message);
  });
}

void SimulatedPush::Register(const std::string&) {
  FrameLoop::Post([this] { _token.empty() ? OnError("no push service") : OnRegistered(_token); });
}

void SimulatedPush::Unregister() {
  // Hands the old token to the event and forgets it, so a later Register fails until the next
  // Grant.
  FrameLoop::Post([this] { OnUnregistered(std::exchange(_token, {})); });
}

void SimulatedPush::Start(const Options& options, OpenedHandler on_opened) {
  started_with = options;
  _on_opened = std::move(on_opened);
}

void SimulatedPush::RegisterForPushNotifications() {
  _registration_asked = true;
  AnswerIdsLater();
}

void SimulatedPush::RequestIds(IdsHandler on_ids) {
  _on_ids = std::move(on_ids);
  AnswerIdsLater();
}

void SimulatedPush::AnswerIdsLater() {
  FrameLoop::Post([this] {
    // Registration, handler and token may come in any order, as each arrival posts this check. The
    // handler is taken out before the call, so it runs once and may itself ask again.
    if (_registration_asked && _on_ids && !_token.empty()) std::exchange(_on_ids, {})(_user_id, _token);
  });
}

}  // namespace platform
