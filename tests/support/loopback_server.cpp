/*
 * Runs an HTTP server on a thread of its own, records each request and passes it to the handler
 * registered for its path. The route table and the record are shared between the server's threads
 * and the test, under one lock. Shutting down first releases the handlers that wait for the close,
 * then stops the server and joins its thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::promise<void> closing;
  // Shared, so that several unanswered requests can wait for the same promise.
  std::shared_future<void> closed = closing.get_future();

  std::mutex lock;
  std::map<std::string, std::function<Reply(const Request&)>> routes;
  std::vector<Request> requests;

  void Serve(const httplib::Request& in, httplib::Response& out) {
    const Request request{
        in.method, in.path, in.target, {in.params.begin(), in.params.end()}, {in.headers.begin(), in.headers.end()},
        in.body};
    std::unique_lock guard(lock);
    requests.push_back(request);
    // Copied, so that a route replaced meanwhile doesn't affect this call. An unknown path yields
    // an empty function, hence the 404 below.
    const auto handler = routes[in.path];
    // Handlers run unlocked: one that blocks would otherwise stall the other requests, `Route` and
    // `Requests`.
    guard.unlock();

    const Reply reply = handler ? handler(request) : Reply{.status = 404};
    out.status = reply.status;
    out.body = reply.body;
    out.headers.insert(reply.headers.begin(), reply.headers.end());
  }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  const auto serve = std::bind_front(&State::Serve, _state.get());
  _state->server.Get(".*", serve).Post(".*", serve);
  // A connection that is kept open would hold up the destructor.
  _state->server.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
  // Binding before the thread starts makes the port known to `Url` as soon as the constructor
  // returns.
  _state->port = _state->server.bind_to_any_port("127.0.0.1");
  if (_state->port < 0) throw std::runtime_error("No free port on the loopback interface");
  _state->listener = std::thread([this] { _state->server.listen_after_bind(); });
  // Stopping has no effect before the server runs.
  while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Wakes the `NeverAnswer` handlers, which would otherwise keep the listener from finishing and
  // `join` from returning.
  _state->closing.set_value();
  _state->server.stop();
  _state->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  Route(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::Route(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::lock_guard guard(_state->lock);
  _state->routes[path] = std::move(handler);
}

void LoopbackServer::NeverAnswer(const std::string& path) {
  Route(path, [closed = _state->closed](const Request&) {
    closed.wait();
    return Reply{.status = 503};
  });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
  const std::lock_guard guard(_state->lock);
  std::vector<Request> requests = _state->requests;
  std::erase_if(requests, [&path](const Request& request) { return !path.empty() && request.path != path; });
  return requests;
}
