#include "framework/util/http.h"

#include <atomic>

#include "engine/net/ping.h"
#include "framework/game_config.h"
#include "framework/jobs/job.h"
#include "framework/util/util.h"

namespace tollimo::Util {
namespace {

using RequestCallback = std::function<void(const engine::HttpRequest&)>;

constexpr float PING_STEP = 0.1f;
constexpr float MAX_PING_TIME = 5;
constexpr float PAUSE_WHILE_REACHABLE = 20;
constexpr float PAUSE_WHILE_UNREACHABLE = 5;

bool _IsInternetReachable = true;
std::shared_ptr<Job> _IsCheckingForInternet;
std::atomic<int> _RequestNumber;

// It looks once a frame instead of making one long wait, which a job's time-out could not cut short.
engine::Routine AwaitEnd(const engine::HttpRequest* request) {
  while (!request->IsDone()) co_await engine::NextFrame();
}

engine::Routine Post(std::string url, std::string data, std::string authorization, RequestCallback callback) {
  engine::HttpOptions options{.url = url, .body = data};
  options.headers["Content-Type"] = "application/json";
  if (!authorization.empty()) options.headers["Authorization"] = authorization;
  const engine::HttpRequest request(options);
  co_await AwaitEnd(&request);
  Log(Format("[HTTP POST] Response {0}", request.Error().empty() ? request.Body() : " Error - " + request.Error()));
  if (callback) callback(request);
}

void ReceivePing(float elapsed) {
  Log(Format("RECEIVED PING - {0}", elapsed));
  _IsInternetReachable = elapsed < MAX_PING_TIME;
}

}  // namespace

engine::Routine ExecuteGetCommand(std::string url, std::function<void(const engine::HttpRequest*)> callback) {
  Log(Format("[HTTP GET] Request {0}", url));
  std::optional<engine::HttpRequest> request;
  if (_IsInternetReachable) {
    request.emplace(engine::HttpOptions{.url = url});
    co_await AwaitEnd(&*request);
  }
  if (callback) callback(request ? &*request : nullptr);
}

engine::Routine ExecutePostCommand(std::string url, std::string data, RequestCallback callback) {
  Log(Format("[HTTP POST] Request {0} {1}", url, data));
  return Post(std::move(url), std::move(data), {}, std::move(callback));
}

engine::Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password,
                                                std::string data, RequestCallback callback) {
  Log(Format("[HTTP POST] Request {0} {1} {2}", url, username, data));
  return Post(std::move(url), std::move(data), "Basic " + Base64Encode(ToAscii(username + ":" + password)),
              std::move(callback));
}

engine::Routine ExecutePingCommand(std::string address, float timeOut, std::function<void(float)> callback) {
  engine::Ping ping(address);
  float elapsed = 0;
  while (!ping.IsDone()) {
    co_await engine::Seconds(PING_STEP);
    elapsed += PING_STEP;
    if (elapsed >= timeOut) break;
  }
  Log(Format("PING:{0:0.0} TIMEOUT:{1} IsDone:{2} Time:{3}", elapsed, timeOut, ping.IsDone(), ping.Time()));
  if (callback) callback(elapsed);
}

bool IsInternetReachable() { return _IsInternetReachable; }
void SetIsInternetReachable(bool reachable) { _IsInternetReachable = reachable; }

engine::Routine TestInternetConnection() {
  while (true) {
    engine::Routine ping =
        Job::CreateAsRoutine(ExecutePingCommand(GameConfig::PingAddress(), MAX_PING_TIME, ReceivePing));
    co_await std::move(ping);
    const float pause = _IsInternetReachable ? PAUSE_WHILE_REACHABLE : PAUSE_WHILE_UNREACHABLE;
    co_await engine::Seconds(pause);
  }
}

void StartInternetReachabilityCheck() {
  if (_IsCheckingForInternet && !_IsCheckingForInternet->IsPaused()) return;
  if (_IsCheckingForInternet) _IsCheckingForInternet->Kill();
  _IsCheckingForInternet = Job::Create(TestInternetConnection());
}

int GetRequestNumber() { return ++_RequestNumber; }

}  // namespace tollimo::Util
