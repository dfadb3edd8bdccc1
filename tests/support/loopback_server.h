#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free port of 127.0.0.1. It answers on its own threads, so wait with `AwaitReally`.
/// A path without a route gets 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// The path and the query, as they were sent.
    std::string target;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT" and the path.
  std::string Url(const std::string& path = "") const;

  /// Routes serve GET and POST alike; a later one for the same path replaces the earlier.
  void Answer(const std::string& path, std::string body, int status = 200);
  void Route(const std::string& path, std::function<Reply(const Request&)> handler);
  void NeverAnswer(const std::string& path);

  /// What has arrived so far for that path, or for any.
  std::vector<Request> Requests(const std::string& path = "") const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
