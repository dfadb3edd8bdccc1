#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devconsole/console_request.h"

namespace tollimo {

/// The developer console's web server. Whoever reaches it can run Lua and rewrite the save, so it runs only when asked
/// for, listens on this machine alone unless told otherwise, and refuses requests that another web page has made.
class HttpServer {
 public:
  using Responder = std::function<ConsoleAnswer(const ConsoleRequest&)>;

  /// Serves the console's pages on the port "console_port"; with "console_lan", on every local address, to those who
  /// give the password "console_password". Throws when that is empty.
  HttpServer();
  /// Each prefix is of the form "http://127.0.0.1:8080/".
  HttpServer(const std::vector<std::string>& prefixes, Responder responder);
  ~HttpServer();

  /// Starts listening. Throws for bad arguments, and when a port cannot be had.
  void Initialize(const std::vector<std::string>& urls, Responder responder);
  /// Returns at once; requests are answered on other threads.
  void Run();
  /// Returns when no request is being answered any more.
  void Stop();

  /// Routes by the first segment of the path. An error becomes the answer.
  static ConsoleAnswer HandleRequest(const ConsoleRequest& request);

 private:
  struct Listener;

  std::vector<std::unique_ptr<Listener>> _listeners;
  /// The "host:port" of every prefix.
  std::vector<std::string> _authorities;
  Responder _responderMethod;
  /// Empty where none is asked for.
  std::string _password;
};

}  // namespace tollimo
