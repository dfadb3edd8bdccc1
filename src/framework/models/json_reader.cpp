/*
 * Reads JSON text with a state machine that can stop between tokens and go on later. Each step
 * skips white space, checks the next character against what the grammar allows there, and reads
 * one token. Finished values go into the innermost open container, or become the root when none is
 * open; containers are kept on an explicit stack instead of by recursion, which is what lets
 * reading pause. The first error is stored and thrown again by later calls. Parsing in one go uses
 * the same machine with a deadline that does not come.
 */
#include "framework/models/json_reader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/number_text.h"
#include "framework/util/text.h"

namespace tollimo {

/// The value read so far, the containers still open and what may come next. Each step reads one token.
class JsonReader::Reading {
 public:
  // Keeps only a view, so the caller's text must outlive the reading.
  explicit Reading(std::string_view text) : _text(text) { SkipByteOrderMark(); }
  explicit Reading(std::string text) : _own(std::move(text)), _text(_own) { SkipByteOrderMark(); }

  bool ReadUntil(Until until) {
    // After a failure the position and the stack no longer describe a readable state, so the
    // stored message is thrown instead of reading on.
    if (!_failure.empty()) throw JsonError(_failure);
    try {
      // The clock is read every so many tokens: reading it costs more than a token.
      for (unsigned steps = 1; _expect != Expect::Nothing; ++steps) {
        // Counting starts at 1 in each call, so 1023 tokens are read before the first look at the
        // clock. Even a deadline already past lets a long document advance.
        if (steps % 1024 == 0 && std::chrono::steady_clock::now() >= until) return false;
        Step();
      }
      return true;
    } catch (const JsonError& error) {
      _failure = error.what();
      // The half-built document is released at once, though the reader itself may live on.
      _open.clear();
      root = {};
      throw;
    }
  }

  bool Whole() const { return _expect == Expect::Nothing; }

  Json root;

 private:
  // The variants with an end apply just after an opening bracket. After a comma the plain ones
  // apply, which is why [] is accepted and [1,] is not.
  enum class Expect { Value, ValueOrEnd, Key, KeyOrEnd, Colon, CommaOrEnd, Nothing };

  /// One of them is set.
  struct Container {
    JsonObject object;
    JsonArray array;
  };

  // A server or an editor may begin its UTF-8 with one.
  void SkipByteOrderMark() {
    if (_text.starts_with("\xEF\xBB\xBF")) _at = 3;
  }

  void Step() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t')) {
      ++_at;
    }
    // White space may run to the end of the text while a token is still due.
    if (_at == _text.size()) Fail();
    const char next = _text[_at];
    switch (_expect) {
      case Expect::ValueOrEnd:
        if (next == ']') return Close();
        [[fallthrough]];
      case Expect::Value:
        return ReadValue(next);
      case Expect::KeyOrEnd:
        if (next == '}') return Close();
        [[fallthrough]];
      case Expect::Key:
        if (next != '"') Fail();
        _key = ReadString();
        _expect = Expect::Colon;
        return;
      case Expect::Colon:
        if (next != ':') Fail();
        ++_at;
        _expect = Expect::Value;
        return;
      case Expect::CommaOrEnd: {
        // The stack cannot be empty here: this state is set only while a container is open.
        const bool inObject = static_cast<bool>(_open.back().object);
        if (next == ',') {
          ++_at;
          _expect = inObject ? Expect::Key : Expect::Value;
        } else if (next == (inObject ? '}' : ']')) {
          Close();
        } else {
          Fail();
        }
        return;
      }
      case Expect::Nothing:
        return;
    }
  }

  void ReadValue(char next) {
    switch (next) {
      case '{':
        return Open({.object = JsonObject::New()}, Expect::KeyOrEnd);
      case '[':
        return Open({.array = JsonArray::New()}, Expect::ValueOrEnd);
      case '"':
        return Put(ReadString());
      case 't':
        return Put(ReadWord("true", true));
      case 'f':
        return Put(ReadWord("false", false));
      case 'n':
        return Put(ReadWord("null", nullptr));
      default:
        // Any other character is tried as a number, so a stray letter or bracket fails there for
        // want of a digit.
        return Put(ReadNumber());
    }
  }

  void Put(Json value) {
    if (_open.empty()) {
      root = std::move(value);
    } else if (Container& container = _open.back(); container.object) {
      // A repeated key replaces the earlier value: {"a":1,"a":2} gives 2.
      container.object.Set(_key, std::move(value));
    } else {
      container.array.Add(std::move(value));
    }
    _expect = _open.empty() ? Expect::Nothing : Expect::CommaOrEnd;
  }

  void Open(Container container, Expect expect) {
    // With 128 containers open, the next one is refused, whether object or array.
    if (_open.size() >= Json::MAX_DEPTH) throw JsonError("JSON is nested too deeply");
    ++_at;
    // The container joins its parent while still empty, and before it is pushed, or it would be
    // put into itself. Parent and stack share the same storage, so what is read later appears in
    // both. The state that Put sets is then replaced by the one for a fresh container.
    Put(container.object ? Json(container.object) : Json(container.array));
    _open.push_back(std::move(container));
    _expect = expect;
  }

  void Close() {
    ++_at;
    // Nothing needs storing, since the parent has held this container since it was opened.
    _open.pop_back();
    _expect = _open.empty() ? Expect::Nothing : Expect::CommaOrEnd;
  }

  Json ReadWord(std::string_view word, Json value) {
    // Only the word's own length is compared. In [truex] the x fails at the next step, which wants
    // a comma or an end.
    if (_text.substr(_at, word.size()) != word) Fail();
    _at += word.size();
    return value;
  }

  std::string ReadString() {
    ++_at;
    std::string text;
    while (true) {
      // Plain bytes are copied a run at a time: a synced catalogue may be megabytes long.
      const std::size_t run = _at;
      while (_at < _text.size()) {
        const auto byte = static_cast<unsigned char>(_text[_at]);
        // Control characters pass as plain bytes; only a quote, a backslash or a byte outside
        // ASCII ends the run.
        if (byte == '"' || byte == '\\' || byte >= 0x80) break;
        ++_at;
      }
      text.append(_text.substr(run, _at - run));
      if (_at == _text.size()) Fail();
      if (_text[_at] == '"') {
        ++_at;
        return text;
      }
      if (_text[_at] == '\\') {
        ReadEscape(text);
        continue;
      }
      // A stray byte in a name is mended rather than costing the whole save.
      if (const std::size_t length = Util::Utf8CharacterLength(_text.substr(_at))) {
        text.append(_text.substr(_at, length));
        _at += length;
      } else {
        // Only one byte is skipped, so a valid character right after the stray byte is still read.
        text += "\uFFFD";
        ++_at;
      }
    }
  }

  void ReadEscape(std::string& text) {
    if (_at + 1 >= _text.size()) Fail();
    const char escaped = _text[_at + 1];
    _at += 2;
    switch (escaped) {
      case '"':
      case '\\':
      case '/':
        text += escaped;
        return;
      case 'b':
        text += '\b';
        return;
      case 'f':
        text += '\f';
        return;
      case 'n':
        text += '\n';
        return;
      case 'r':
        text += '\r';
        return;
      case 't':
        text += '\t';
        return;
      case 'u':
        return AppendUtf8(text, ReadCodePoint());
      default:
        // Steps back onto the letter after the backslash, so that the message names its position.
        _at -= 1;
        Fail();
    }
  }

  // After "\u": four hexadecimal digits, and a second four after a high surrogate.
  char32_t ReadCodePoint() {
    const char32_t code = ReadHex();
    // A low surrogate cannot come first.
    if (code >= 0xDC00 && code <= 0xDFFF) Fail();
    if (code < 0xD800 || code > 0xDBFF) return code;
    if (_text.substr(_at, 2) != "\\u") Fail();
    _at += 2;
    const char32_t low = ReadHex();
    if (low < 0xDC00 || low > 0xDFFF) Fail();
    // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }

  char32_t ReadHex() {
    unsigned code = 0;
    const char* const first = _text.data() + _at;
    // Comparing the end pointer rejects a run that stops early, such as 12G4, which would
    // otherwise read as 0x12.
    if (_text.size() - _at < 4 || std::from_chars(first, first + 4, code, 16).ptr != first + 4) Fail();
    _at += 4;
    return code;
  }

  // The first byte tells the length and the others carry six bits each: U+20AC becomes E2 82 AC.
  static void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | code >> 6);
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | code >> 12);
      text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | code >> 18);
      text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // JSON's grammar exactly: no plus sign, no leading zero, and digits on both sides of a point.
  Json ReadNumber() {
    const std::size_t start = _at;
    const auto digits = [&] {
      const std::size_t first = _at;
      while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
      if (_at == first) Fail();
    };
    if (_text[_at] == '-') ++_at;
    // A zero ends the whole part, so in [01] the 1 is left over and fails as a missing comma.
    if (_at < _text.size() && _text[_at] == '0') {
      ++_at;
    } else {
      digits();
    }
    bool whole = true;
    if (_at < _text.size() && _text[_at] == '.') {
      ++_at;
      digits();
      whole = false;
    }
    if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
      ++_at;
      if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-')) ++_at;
      digits();
      whole = false;
    }
    const char* const first = _text.data() + start;
    const char* const last = _text.data() + _at;
    if (whole && *first == '-') {
      std::int64_t number = 0;
      if (std::from_chars(first, last, number).ec == std::errc()) return number;
    } else if (whole) {
      std::uint64_t number = 0;
      if (std::from_chars(first, last, number).ec == std::errc()) {
        // 9223372036854775807 still fits and stays an integer; 9223372036854775808 becomes a
        // double.
        return std::in_range<std::int64_t>(number) ? Json(static_cast<std::int64_t>(number))
                                                   : Json(static_cast<double>(number));
      }
    }
    // Whole numbers too large for 64 bits are read as decimals.
    double number = 0;
    const auto read = engine::ReadNumber(first, last, number);
    if (read.ec == std::errc()) return number;
    // Too small becomes zero, or nearly; too large is refused, as it would not be written back.
    number = std::strtod(std::string(first, last).c_str(), nullptr);
    if (!std::isfinite(number)) throw JsonError(fmt::format("The number at character {} is too large", start + 1));
    return number;
  }

  [[noreturn]] void Fail() const {
    // Positions count bytes from 1 and include a skipped byte-order mark.
    throw JsonError(_at < _text.size() ? fmt::format("Not valid JSON at character {}", _at + 1)
                                       : std::string("The JSON text ends too soon"));
  }

  // Must be declared before the view, which is initialized from it.
  const std::string _own;
  const std::string_view _text;
  std::size_t _at = 0;
  Expect _expect = Expect::Value;
  std::vector<Container> _open;
  std::string _key;
  std::string _failure;
};

// The reading stays at one address on the heap, so moving a reader leaves the view into its text
// valid.
JsonReader::JsonReader(std::string text) : _reading(std::make_unique<Reading>(std::move(text))) {}
JsonReader::~JsonReader() = default;
JsonReader::JsonReader(JsonReader&&) noexcept = default;
JsonReader& JsonReader::operator=(JsonReader&&) noexcept = default;

bool JsonReader::ReadUntil(Until until) { return _reading->ReadUntil(until); }

const Json& JsonReader::Value() const {
  static const Json none;
  // A partly read or failed document shows as null, never as a half-filled root. The reference
  // lasts no longer than the reader.
  return _reading->Whole() ? _reading->root : none;
}

Json Json::Parse(std::string_view text) {
  JsonReader::Reading reading(text);
  reading.ReadUntil(JsonReader::Until::max());
  return std::move(reading.root);
}

Json Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return {};
  }
}

}  // namespace tollimo
