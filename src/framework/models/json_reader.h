#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "framework/models/json.h"

namespace tollimo {

/// Reads one JSON value a slice at a time, so that a document of megabytes can be read over several frames. It is the
/// reader of `Json::Parse` too, and as forgiving as the game's own files need: a UTF-8 byte-order mark before the value
/// is skipped, a raw control character in a string is kept, a byte that is not UTF-8 there becomes U+FFFD, and what
/// follows the value is ignored.
class JsonReader {
 public:
  using Until = std::chrono::steady_clock::time_point;

  /// Reads from its own copy of the text.
  explicit JsonReader(std::string text);
  ~JsonReader();
  JsonReader(JsonReader&&) noexcept;
  JsonReader& operator=(JsonReader&&) noexcept;

  /// Reads on until the value is whole or the time is up, and says whether it is whole. Throws JsonError for a text
  /// that is not JSON, at this call and every later one.
  bool ReadUntil(Until until);
  /// The value once it is whole, and null before.
  const Json& Value() const;

 private:
  friend class Json;
  class Reading;

  std::unique_ptr<Reading> _reading;
};

}  // namespace tollimo
