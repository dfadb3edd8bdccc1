#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

class HttpTransfer;

struct HttpOptions {
  /// http or https; a GET may also read a file:// address.
  std::string url;
  /// With a body the request is a POST.
  std::optional<std::string> body;
  std::map<std::string, std::string> headers;
  /// In real seconds; the deployment's "http_timeout_seconds" if none is given.
  std::optional<double> timeout;
  std::size_t max_reply_bytes = 32 << 20;
};

/// One web request. It is sent when it is made, moves on with the frames and always ends, at the latest at its
/// time-out. Destroying it cancels it. While the deployment is not "online", only files can be read.
class HttpRequest {
 public:
  explicit HttpRequest(HttpOptions options);
  HttpRequest(const HttpRequest&) = delete;
  ~HttpRequest();

  /// It ends in the Services phase of a frame, never inside the constructor.
  bool IsDone() const { return !_transfer; }
  /// Empty after a success. For a status of 400 or more it begins with that number.
  const std::string& Error() const { return _error; }
  /// 0 when no server answered.
  int Status() const { return _status; }
  /// From 0 to 1.
  float Progress() const;
  const std::string& Body() const { return _body; }
  /// With their names in capitals.
  const std::map<std::string, std::string>& ResponseHeaders() const { return _headers; }
  /// By a name in any case; empty when there is no such header.
  std::string Header(std::string_view name) const;
  std::optional<Image> DecodeImage() const { return Image::Decode(_body); }

 private:
  friend class HttpTransfer;

  std::unique_ptr<HttpTransfer> _transfer;
  int _status = 0;
  std::string _error;
  std::string _body;
  std::map<std::string, std::string> _headers;
};

/// Writes every byte but letters, digits and "-._~" as "%XX".
std::string PercentEncode(std::string_view text);
/// The "file://" address of a file, whatever characters its path has.
std::string FileUrl(const std::string& path);

}  // namespace engine
