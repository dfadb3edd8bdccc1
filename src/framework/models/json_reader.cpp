#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/models/json.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

// The game's own files hold raw control characters, and perhaps stray bytes in a name. A strict parser would refuse
// the whole save for one of them.
std::string WithStrictStrings(std::string_view text) {
  std::string strict;
  strict.reserve(text.size());
  bool inString = false;
  bool escaped = false;
  while (!text.empty()) {
    // Plain bytes are copied a run at a time: a synced catalogue may be megabytes long.
    const auto plain = std::find_if(text.begin(), text.end(), [inString](unsigned char byte) {
      return byte == '"' || byte == '\\' || (inString && (byte < 0x20 || byte >= 0x80));
    });
    if (plain != text.begin()) {
      const auto length = static_cast<std::size_t>(plain - text.begin());
      strict.append(text.substr(0, length));
      text.remove_prefix(length);
      escaped = false;
      continue;
    }
    const auto byte = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (inString && byte < 0x20) {
      strict += fmt::format("\\u{:04x}", byte);
    } else if (inString && byte >= 0x80) {
      length = Util::Utf8CharacterLength(text);
      strict += length > 0 ? text.substr(0, length) : "\uFFFD";
    } else {
      strict += text.front();
    }
    if (byte == '"' && !escaped) inString = !inString;
    escaped = inString && byte == '\\' && !escaped;
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return strict;
}

class ValueBuilder final : public nlohmann::json::json_sax_t {
 public:
  Json root;

  bool null() override { return Put({}); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(number_integer_t number) override { return Put(number); }
  bool number_unsigned(number_unsigned_t number) override {
    return std::in_range<std::int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
  }
  bool number_float(number_float_t number, const string_t&) override { return Put(number); }
  bool string(string_t& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool key(string_t& text) override {
    _key = std::move(text);
    return true;
  }
  bool start_object(std::size_t) override { return Open(JsonObject::New()); }
  bool start_array(std::size_t) override { return Open(JsonArray::New()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw JsonError(fmt::format("Not valid JSON at character {}", position));
  }

 private:
  bool Put(Json value) {
    if (_open.empty()) {
      root = std::move(value);
    } else if (JsonObject object = _open.back().AsObject()) {
      object.Set(_key, std::move(value));
    } else {
      _open.back().AsArray().Add(std::move(value));
    }
    return true;
  }

  bool Open(Json container) {
    if (_open.size() >= Json::MAX_DEPTH) throw JsonError("JSON is nested too deeply");
    Put(container);
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  std::vector<Json> _open;
  std::string _key;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  ValueBuilder builder;
  nlohmann::json::sax_parse(WithStrictStrings(text), &builder, nlohmann::json::input_format_t::json, /*strict=*/false);
  return builder.root;
}

Json Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return {};
  }
}

}  // namespace tollimo
