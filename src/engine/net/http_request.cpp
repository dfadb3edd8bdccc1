/*
 * Starts a transfer for each request, answers questions about it, and builds encoded addresses.
 */
#include "engine/net/http_request.h"

#include <fmt/format.h>

#include <cctype>
#include <filesystem>

#include "engine/net/http_transfer.h"

namespace engine {

HttpRequest::HttpRequest(HttpOptions options) : _transfer(HttpTransfer::Start(*this, std::move(options))) {}
// Defined here, where HttpTransfer is a complete type that unique_ptr can delete.
HttpRequest::~HttpRequest() = default;

// Also 1 after a failure, as the transfer is gone then too.
float HttpRequest::Progress() const { return _transfer ? _transfer->Progress() : 1; }

std::string HttpRequest::Header(std::string_view name) const {
  const auto found = _headers.find(InCapitals(name));
  return found == _headers.end() ? "" : found->second;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    // Works on bytes: a space becomes "%20", "é" in UTF-8 "%C3%A9".
    const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
    encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  // Encodes part by part, which keeps the slashes.
  for (const auto& name : std::filesystem::absolute(path).relative_path()) url += "/" + PercentEncode(name.string());
  return url;
}

}  // namespace engine
