#include "devconsole/console_request.h"

#include <charconv>

#include "framework/util/text.h"

namespace tollimo {
namespace {

std::string DecodeForm(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

}  // namespace

ConsoleRequest::ConsoleRequest(std::string_view url) : Url(url) {
  const std::size_t question = std::min(url.find('?'), url.size());
  for (std::string_view path = url.substr(0, question); !path.empty();) {
    const std::size_t length = std::min(path.find('/'), path.size() - 1) + 1;
    Segments.emplace_back(path.substr(0, length));
    path.remove_prefix(length);
  }
  if (question == url.size()) return;
  for (const std::string& pair : Util::Split(url.substr(question + 1), '&')) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    QueryString.emplace_back(DecodeForm(pair.substr(0, equals)), DecodeForm(pair.substr(equals + 1)));
  }
}

std::optional<std::string> ConsoleRequest::Query(std::string_view name) const {
  for (const auto& [key, value] : QueryString) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::string ConsoleRequest::LowerSegment(std::size_t index) const {
  return index < Segments.size() ? Util::ToLower(Segments[index]) : "";
}

}  // namespace tollimo
