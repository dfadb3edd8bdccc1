#include "devconsole/http_server.h"

#include <httplib.h>

#include <algorithm>
#include <future>
#include <map>

#include "devconsole/controllers.h"
#include "devconsole/http_util.h"
#include "engine/resources/deployment.h"
#include "engine/resources/log.h"
#include "framework/jobs/dispatcher.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

using engine::Log;

constexpr char HTTP_SERVER_URL_FORMAT[] = "http://{0}:{1}/";
constexpr std::string_view SCHEME = "http://";
constexpr char LOOPBACK[] = "127.0.0.1";

/// They live for the process, because actions that they gave the dispatcher may outlast the server.
const std::map<std::string, std::shared_ptr<IHttpController>>& HttpControllers() {
  static const auto& controllers = *new std::map<std::string, std::shared_ptr<IHttpController>>{
      {"", std::make_shared<HomeController>()},
      {"storage", std::make_shared<StorageController>()},
      {"console", std::make_shared<ConsoleController>()},
      {"missions", std::make_shared<MissionsController>()},
      {"scripts", std::make_shared<ScriptController>()},
      {"messages", std::make_shared<MessageController>()},
      {"analytics", std::make_shared<AnalyticsController>()},
      {"models", std::make_shared<ModelController>()}};
  return controllers;
}

/// On the local network anyone may reach the port, so there it asks for a password of the developer's choosing.
std::string LanPassword() {
  if (!engine::Deployment::Flag("console_lan")) return {};
  std::string password = engine::Deployment::Text("console_password");
  if (password.empty()) {
    throw std::runtime_error("on the local network it needs a password: set \"console_password\" in the settings");
  }
  return password;
}

std::vector<std::string> ConsolePrefixes() {
  auto hosts = engine::Deployment::Flag("console_lan") ? HttpUtil::GetLocalIPv4() : std::vector<std::string>{LOOPBACK};
  hosts.push_back("localhost");
  for (std::string& host : hosts) {
    host = Util::Format(HTTP_SERVER_URL_FORMAT, host, engine::Deployment::Integer("console_port"));
  }
  return hosts;
}

/// A strange Host is a page that had its own name pointed at this machine. The other two headers are a browser's word
/// of who made the request: only the console's own pages, or a person at the address bar, may change anything.
/// "same-site" is another port of this machine, any program that serves a page there.
bool IsForeign(const httplib::Request& request, const std::vector<std::string>& authorities) {
  const std::string host = Util::ToLower(request.get_header_value("Host"));
  const std::string authority = host.find(':') == host.npos ? host + ":80" : host;
  if (std::find(authorities.begin(), authorities.end(), authority) == authorities.end()) return true;
  for (std::size_t n = 0; n < request.get_header_value_count("Origin"); ++n) {
    if (Util::ToLower(request.get_header_value("Origin", n)) != "http://" + host) return true;
  }
  for (std::size_t n = 0; n < request.get_header_value_count("Sec-Fetch-Site"); ++n) {
    const std::string site = Util::ToLower(request.get_header_value("Sec-Fetch-Site", n));
    if (site != "same-origin" && site != "none") return true;
  }
  return false;
}

/// Compares every byte whatever the first difference, so that the time taken tells nothing of the password.
bool SameText(std::string_view given, std::string_view password) {
  unsigned difference = given.size() != password.size();
  for (std::size_t n = 0; n < given.size(); ++n) difference |= given[n] ^ password[n % password.size()];
  return difference == 0;
}

/// HTTP's basic scheme, which a browser asks the person for and then sends with each request: the user name is any.
bool IsLetIn(const httplib::Request& request, const std::string& password) {
  if (password.empty()) return true;
  const std::string authorization = request.get_header_value("Authorization");
  constexpr std::string_view BASIC = "basic ";
  if (Util::ToLower(authorization.substr(0, BASIC.size())) != BASIC) return false;
  try {
    const std::string credentials = Util::Base64Decode(Util::Trim(authorization.substr(BASIC.size())));
    const std::size_t colon = credentials.find(':');
    return colon != credentials.npos && SameText(std::string_view(credentials).substr(colon + 1), password);
  } catch (const std::invalid_argument&) {
    return false;
  }
}

void Answer(const HttpServer::Responder& responder, const httplib::Request& request, httplib::Response& response) {
  engine::Guard("HttpServer", [&] {
    const ConsoleAnswer answer = responder(ConsoleRequest(request.target));
    response.set_content(answer.Text, answer.ContentType);
  });
}

}  // namespace

/// One address and port.
struct HttpServer::Listener {
  std::string address;
  int port;
  httplib::Server server;
  std::future<void> accepting;

  Listener(std::string listen_address, int listen_port) : address(std::move(listen_address)), port(listen_port) {
    // The library's default would share a port that another program is already serving.
    server.set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // An idle connection would hold up the game's end.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(1).set_write_timeout(1);
    server.set_default_headers({{"X-Content-Type-Options", "nosniff"}});
    server.set_logger([](const auto&, const auto&) { Log::Debug("[HttpServer] Run. After OutputStream.Write"); });
    if (port < 1 || port > 65535 || !server.bind_to_port(address, port)) {
      throw std::runtime_error(Util::Format("cannot listen on {0}:{1} (is the port in use?)", address, port));
    }
  }

  void Accept() {
    if (accepting.valid()) return;
    accepting = std::async(std::launch::async, [this] {
      if (!server.listen_after_bind()) Log::Warning("[HttpServer] Stopped accepting requests on " + address);
    });
  }

  // The library closes its socket only by stopping a loop that has begun.
  ~Listener() {
    Accept();
    while (!server.is_running() && accepting.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
      continue;
    server.stop();
    accepting.wait();
  }
};

HttpServer::HttpServer() : HttpServer(ConsolePrefixes(), HandleRequest) {
  HttpControllers();
  _password = LanPassword();
}

HttpServer::HttpServer(const std::vector<std::string>& prefixes, Responder responder) {
  Dispatcher::Initialize();
  Initialize(prefixes, std::move(responder));
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Initialize(const std::vector<std::string>& urls, Responder responder) {
  if (urls.empty()) throw std::invalid_argument("URL's not specified");
  if (!responder) throw std::invalid_argument("Request handler method not specified");
  Stop();
  _responderMethod = std::move(responder);
  _authorities.clear();
  for (const std::string& url : urls) {
    Log::Debug("[HttpServer] Initializing: " + url);
    if (!url.starts_with(SCHEME) || !url.ends_with('/')) throw std::invalid_argument("not a URL prefix: " + url);
    _authorities.push_back(Util::ToLower(url.substr(SCHEME.size(), url.size() - SCHEME.size() - 1)));
    const auto parts = Util::Split(_authorities.back(), ':');
    const std::string address = parts.at(0) == "localhost" ? LOOPBACK : parts[0];
    const int port = Util::ParseInt(parts.back()).value_or(0);
    const auto is_same = [&](const auto& other) { return other->address == address && other->port == port; };
    if (std::none_of(_listeners.begin(), _listeners.end(), is_same))
      _listeners.push_back(std::make_unique<Listener>(address, port));
  }
}

void HttpServer::Run() {
  Log::Debug("[HttpServer] Webserver running...");
  for (const auto& listener : _listeners) {
    if (listener->accepting.valid()) continue;
    listener->server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (IsForeign(request, _authorities)) {
        response.status = 403;
      } else if (!IsLetIn(request, _password)) {
        response.status = 401;
        response.set_header("WWW-Authenticate", R"(Basic realm="Tollimo's developer console", charset="UTF-8")");
      } else {
        response.status = 200;
        Answer(_responderMethod, request, response);
      }
      return httplib::Server::HandlerResponse::Handled;
    });
    listener->Accept();
  }
}

void HttpServer::Stop() {
  if (_listeners.empty()) return;
  HttpUtil::AbandonMainThreadCalls(true);
  _listeners.clear();
  HttpUtil::AbandonMainThreadCalls(false);
}

ConsoleAnswer HttpServer::HandleRequest(const ConsoleRequest& request) {
  // Without the query, which may be setting a secret.
  const std::string path = Util::Join(request.Segments, "");
  Log::Debug("[HttpServer] HandleRequest. Request = " + path);
  if (request.Segments.size() > 1) Log::Debug("[HttpServer] HandleRequest. Request not null. URL = " + path);
  try {
    std::string route = request.LowerSegment(1);
    std::erase(route, '/');
    return HttpControllers().at(HttpControllers().contains(route) ? route : "")->Render(request);
  } catch (const std::exception& error) {
    return {HttpUtil::DescribeError(error)};
  }
}

}  // namespace tollimo
