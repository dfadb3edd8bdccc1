#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tollimo {

/// A browser's request as the console's pages see it.
struct ConsoleRequest {
  /// The path and the query, as they were sent. Empty for none.
  std::string Url;
  /// The path cut after every "/": "/storage/setint" gives "/", "storage/" and "setint".
  std::vector<std::string> Segments;
  std::vector<std::pair<std::string, std::string>> QueryString;

  explicit ConsoleRequest(std::string_view url);

  std::optional<std::string> Query(std::string_view name) const;
  /// In lower case; empty when there is no such segment.
  std::string LowerSegment(std::size_t index) const;
};

/// The whole body of an answer, and what a browser is to take it for.
struct ConsoleAnswer {
  static constexpr char HTML[] = "text/html; charset=utf-8";
  static constexpr char PLAIN[] = "text/plain; charset=utf-8";
  static constexpr char JSON[] = "application/json; charset=utf-8";

  std::string Text;
  const char* ContentType = PLAIN;
};

}  // namespace tollimo
