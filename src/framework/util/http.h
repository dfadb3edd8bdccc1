#pragma once

#include <functional>
#include <string>

#include "engine/net/http_request.h"
#include "engine/scene/routine.h"

/// Web requests as routines to run as jobs. They interpret nothing: the caller gets the finished request, which is
/// good until its callback returns. A routine whose job is killed drops its request and never calls back.
namespace tollimo::Util {

/// Calls back at once with null, sending nothing, while `IsInternetReachable` is false.
engine::Routine ExecuteGetCommand(std::string url, std::function<void(const engine::HttpRequest*)> callback);
engine::Routine ExecutePostCommand(std::string url, std::string data,
                                   std::function<void(const engine::HttpRequest&)> callback);
engine::Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password,
                                                std::string data,
                                                std::function<void(const engine::HttpRequest&)> callback);
/// Calls back with the time waited, counted in steps of 0.1 s: at least `timeOut` when no answer came.
engine::Routine ExecutePingCommand(std::string address, float timeOut, std::function<void(float)> callback);

/// What the last request or ping showed. Not the device's own network state, which is `platform::Device`'s.
bool IsInternetReachable();
void SetIsInternetReachable(bool reachable);
/// Pings for ever, and keeps `IsInternetReachable` up to date.
engine::Routine TestInternetConnection();
void StartInternetReachabilityCheck();

/// 1, 2, 3 and so on; for any thread.
int GetRequestNumber();

}  // namespace tollimo::Util
