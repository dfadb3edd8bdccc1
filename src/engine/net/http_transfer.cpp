/*
 * Holds what the transfers of all targets share: the deadline and the two ways to end a request.
 */
#include "engine/net/http_transfer.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/resources/deployment.h"
#include "engine/time/clock.h"

namespace engine {

std::string InCapitals(std::string_view text) {
  std::string capitals(text);
  // The cast matters, since toupper is undefined for negative chars.
  for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return capitals;
}

// The deadline reads _options, which must therefore stay declared before it.
HttpTransfer::HttpTransfer(HttpRequest& request, HttpOptions options)
    : _options(std::move(options)),
      _deadline(Clock::RealTime() + _options.timeout.value_or(Deployment::Integer("http_timeout_seconds"))),
      _request(request) {}

void HttpTransfer::Finish(int status, std::map<std::string, std::string> headers) {
  _request._status = status;
  // 404 gives "404 Client Error", 503 "503 Server Error".
  if (status >= 400) _request._error = fmt::format("{} {} Error", status, status < 500 ? "Client" : "Server");
  _request._headers = std::move(headers);
  // Destroys this object, so it has to be last.
  _request._transfer.reset();
}

void HttpTransfer::Fail(std::string error) {
  _request._error = std::move(error);
  // Half a reply must not pass for a whole one.
  _request._body.clear();
  _request._transfer.reset();
}

}  // namespace engine
