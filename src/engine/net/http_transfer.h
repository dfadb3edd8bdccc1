#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http_request.h"

namespace engine {

/// An HttpRequest while it is under way, sent in the target's own way: by curl on the desktop (native/), by the
/// browser's fetch in a page (web/). It ends the request in the Services phase of a frame, by Finish or Fail, which
/// destroy the transfer: nothing of it may be touched after either.
class HttpTransfer {
 public:
  /// Defined once for each target.
  static std::unique_ptr<HttpTransfer> Start(HttpRequest& request, HttpOptions options);

  HttpTransfer(const HttpTransfer&) = delete;
  virtual ~HttpTransfer() = default;
  /// From 0 to 1.
  virtual float Progress() const = 0;

 protected:
  HttpTransfer(HttpRequest& request, HttpOptions options);

  /// The reply so far.
  std::string& Body() { return _request._body; }
  const std::string& Body() const { return _request._body; }
  /// Ends the request with the server's answer, whose headers have their names in capitals. A status of 400 or more
  /// is an error too, which begins with that number and holds no other.
  void Finish(int status, std::map<std::string, std::string> headers);
  /// Ends the request without a reply.
  void Fail(std::string error);

  const HttpOptions _options;
  const double _deadline;

 private:
  HttpRequest& _request;
};

/// As the names of headers are kept.
std::string InCapitals(std::string_view text);

}  // namespace engine
