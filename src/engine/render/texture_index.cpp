// The art's index, read as its text is walked. A document of it, copied into the catalogue, took a slow phone half a
// second before the first frame: this reader keeps nothing but the sprite that it is reading.

#include "engine/render/texture_index.h"

#include <cstdint>

#include "engine/number_text.h"
#include "engine/resources/data_node.h"

namespace engine {
namespace {

/// The key of a value, as a DataNode names it: "Abc_A.rect[2]". Only what fails is named, so it is kept as its parts.
struct Where {
  std::string_view name, key;
  int item = -1;

  Where Item(int index) const { return {name, key, index}; }
  std::string Text() const {
    std::string text = std::string(name) + "." + std::string(key);
    return item < 0 ? text : text + "[" + std::to_string(item) + "]";
  }
};

class IndexText {
 public:
  IndexText(std::string_view text, std::string_view file_name) : _text(text), _file_name(file_name) {}

  /// As a DataNode says it: "art/index.json: Abc_A.size: expected a number".
  [[noreturn]] void Fail(const std::string& where, std::string_view why) const {
    throw DataError(std::string(_file_name) + ": " + where + ": " + std::string(why));
  }
  [[noreturn]] void Fail(const Where& where, std::string_view why) const { Fail(where.Text(), why); }

  /// Where the text is not JSON: "art/index.json: line 3, column 7: expected ':'".
  [[noreturn]] void FailHere(std::string_view why) const {
    int line = 1;
    std::size_t line_start = 0;
    for (std::size_t at = 0; at < _at && at < _text.size(); ++at) {
      if (_text[at] == '\n') {
        ++line;
        line_start = at + 1;
      }
    }
    throw DataError(std::string(_file_name) + ": line " + std::to_string(line) + ", column " +
                    std::to_string(_at - line_start + 1) + ": " + std::string(why));
  }

  char Next() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t')) {
      ++_at;
    }
    return _at < _text.size() ? _text[_at] : '\0';
  }

  bool Take(char wanted) {
    if (Next() != wanted) return false;
    ++_at;
    return true;
  }

  void Expect(char wanted) {
    if (!Take(wanted)) FailHere(std::string("expected '") + wanted + "'");
  }

  void End() {
    if (Next() != '\0' || _at != _text.size()) FailHere("expected the end of the text");
  }

  /// Gives each key of an object to `member(key)`, which reads its value. The key is valid until then.
  template <class Member>
  void Members(Member&& member) {
    Expect('{');
    if (Take('}')) return;
    do {
      if (Next() != '"') FailHere("expected a key");
      const std::string_view key = Text();
      Expect(':');
      member(key);
    } while (Take(','));
    Expect('}');
  }

  /// Gives each item of a list to `item(index)`, which reads it; how many there were.
  template <class Item>
  int Items(Item&& item) {
    Expect('[');
    int count = 0;
    if (Take(']')) return count;
    do item(count++);
    while (Take(','));
    Expect(']');
    return count;
  }

  bool AtText() { return Next() == '"'; }
  bool AtNumber() {
    const char next = Next();
    return next == '-' || (next >= '0' && next <= '9');
  }
  bool AtObject() { return Next() == '{'; }
  bool AtList() { return Next() == '['; }

  /// A text, valid until the next one is read: most point into the index itself, and those with escapes into a copy.
  std::string_view Text() {
    Expect('"');
    const std::size_t start = _at;
    while (_at < _text.size() && _text[_at] != '"' && _text[_at] != '\\' &&
           static_cast<unsigned char>(_text[_at]) >= 0x20) {
      ++_at;
    }
    if (_at < _text.size() && _text[_at] == '"') return _text.substr(start, _at++ - start);
    _unescaped.assign(_text.substr(start, _at - start));
    for (;;) {
      if (_at >= _text.size()) FailHere("the text has no end");
      const char c = _text[_at];
      if (static_cast<unsigned char>(c) < 0x20) FailHere("a control character in a text");
      ++_at;
      if (c == '"') return _unescaped;
      if (c != '\\') {
        _unescaped += c;
        continue;
      }
      // What each escape after a backslash stands for; \u is Unicode's.
      static constexpr std::string_view kEscapes = "\"\\/bfnrt", kMeanings = "\"\\/\b\f\n\r\t";
      const char escaped = _at < _text.size() ? _text[_at] : '\0';
      const std::size_t meaning = kEscapes.find(escaped);
      if (escaped == 'u') {
        ++_at;
        Unicode();
      } else if (escaped != '\0' && meaning != std::string_view::npos) {
        ++_at;
        _unescaped += kMeanings[meaning];
      } else {
        FailHere("an unknown escape in a text");
      }
    }
  }

  /// A number, whose key is `where`.
  double Number(const Where& where) {
    if (!AtNumber()) Fail(where, "expected a number");
    // JSON's own grammar, which is narrower than the C library's: no sign but a minus, no hexadecimal, no infinity.
    const std::size_t start = _at;
    // The digits as one whole number, and how many of them follow the point.
    std::uint64_t digits = 0;
    int count = 0, after_point = 0;
    const auto read_digits = [&](bool fraction) {
      const std::size_t first = _at;
      for (; _at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9'; ++_at, ++count) {
        if (count < 19) digits = 10 * digits + static_cast<std::uint64_t>(_text[_at] - '0');
        if (fraction) ++after_point;
      }
      return _at > first;
    };
    const bool negative = _text[_at] == '-';
    if (negative) ++_at;
    bool whole = read_digits(false);
    const bool point = whole && _at < _text.size() && _text[_at] == '.';
    if (point) {
      ++_at;
      whole = read_digits(true);
    }
    bool exponent = false;
    if (whole && _at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
      exponent = true;
      ++_at;
      if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-')) ++_at;
      whole = read_digits(false);
    }
    if (!whole) FailHere("a number is cut short");
    // Digits that a double holds exactly, over a power of ten that it holds exactly, divide to the double nearest to
    // the decimal, as the C library's reading gives it, without its copy of the text: nearly every number of the index.
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!exponent && count <= 19 && digits <= (std::uint64_t{1} << 53) && after_point <= 22) {
      const double number = static_cast<double>(digits) / kTens[after_point];
      // A whole number of zero has no sign, as a DataNode reads it.
      return negative && (digits != 0 || point) ? -number : number;
    }
    double number = 0;
    const char* first = _text.data() + start;
    const char* last = _text.data() + _at;
    const auto [stop, error] = ReadNumber(first, last, number);
    if (error != std::errc() || stop != last) Fail(where, "the number is out of range");
    return number;
  }

  /// [x, y], or one number for both.
  Vec2 Pair(const Where& where) {
    if (AtNumber()) return Vec2(static_cast<float>(Number(where)));
    return Numbers<2>(where, "expected a number or a pair of numbers");
  }

  /// Four numbers.
  glm::vec4 Four(const Where& where) { return Numbers<4>(where, "expected four numbers"); }

  /// A list of exactly so many numbers.
  template <int kCount>
  glm::vec<kCount, float> Numbers(const Where& where, const char* expected) {
    if (!AtList()) Fail(where, expected);
    glm::vec<kCount, float> numbers(0);
    const int count = Items([&](int i) {
      const float number = static_cast<float>(Number(where.Item(i)));
      if (i < kCount) numbers[i] = number;
    });
    if (count != kCount) Fail(where, expected);
    return numbers;
  }

  std::string_view Text(const Where& where) {
    if (!AtText()) Fail(where, "expected a text");
    return Text();
  }

  /// Steps over a value of any kind.
  void Skip() {
    const char next = Next();
    if (next == '{') return Members([&](std::string_view) { Skip(); });
    if (next == '[') return static_cast<void>(Items([&](int) { Skip(); }));
    if (next == '"') return static_cast<void>(Text());
    if (AtNumber()) return static_cast<void>(Number({"", "a number"}));
    for (const std::string_view word : {"true", "false", "null"}) {
      if (_text.substr(_at, word.size()) == word) {
        _at += word.size();
        return;
      }
    }
    FailHere("expected a value");
  }

 private:
  int Hex() {
    int value = 0;
    for (int i = 0; i < 4; ++i, ++_at) {
      const char c = _at < _text.size() ? _text[_at] : '\0';
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) FailHere("expected four hexadecimal digits after \\u");
      value = value * 16 + digit;
    }
    return value;
  }

  /// \uXXXX, or two of them for a character past the first 65536, as UTF-8.
  void Unicode() {
    std::uint32_t code = Hex();
    if (code >= 0xD800 && code < 0xDC00) {
      if (_text.substr(_at, 2) != "\\u") FailHere("half of a pair of \\u escapes");
      _at += 2;
      const std::uint32_t low = Hex();
      if (low < 0xDC00 || low >= 0xE000) FailHere("half of a pair of \\u escapes");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code < 0xE000) {
      FailHere("half of a pair of \\u escapes");
    }
    const auto put = [&](std::uint32_t bits) { _unescaped += static_cast<char>(bits); };
    if (code < 0x80) {
      put(code);
    } else if (code < 0x800) {
      put(0xC0 | code >> 6);
      put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      put(0xE0 | code >> 12);
      put(0x80 | ((code >> 6) & 0x3F));
      put(0x80 | (code & 0x3F));
    } else {
      put(0xF0 | code >> 18);
      put(0x80 | ((code >> 12) & 0x3F));
      put(0x80 | ((code >> 6) & 0x3F));
      put(0x80 | (code & 0x3F));
    }
  }

  std::string_view _text, _file_name;
  std::size_t _at = 0;
  std::string _unescaped;
};

}  // namespace

void ReadIndexedSprites(std::string_view text, std::string_view file_name,
                        const std::function<void(const IndexedSprite&)>& each) {
  IndexText index(text, file_name);
  IndexedSprite sprite;
  if (!index.AtObject()) index.FailHere("expected '{'");
  index.Members([&](std::string_view name) {
    sprite.name.assign(name);
    if (!index.AtObject()) index.Fail(sprite.name, "expected an object");
    bool size = false, origin = false, slice = false, file = false, atlas = false, page_file = false, page_size = false,
         rect = false;
    sprite.packed = false;
    // A key given twice keeps its last value, as a DataNode's does.
    index.Members([&](std::string_view key) {
      const auto at = [&](std::string_view step) { return Where{sprite.name, step}; };
      if (key == "size") {
        sprite.size = index.Pair(at("size"));
        size = true;
      } else if (key == "origin") {
        sprite.origin = index.Pair(at("origin"));
        origin = true;
      } else if (key == "slice") {
        sprite.slice = index.Four(at("slice"));
        slice = true;
      } else if (key == "file") {
        sprite.file.assign(index.Text(at("file")));
        file = true;
      } else if (key == "atlas") {
        sprite.atlas.assign(index.Text(at("atlas")));
        atlas = true;
      } else if (key == "rect") {
        const glm::vec4 four = index.Four(at("rect"));
        sprite.rect = {{four[0], four[1]}, {four[0] + four[2], four[1] + four[3]}};
        rect = true;
      } else if (key == "page") {
        sprite.packed = true;
        page_file = page_size = false;
        if (!index.AtObject()) index.Fail(at("page"), "expected an object");
        index.Members([&](std::string_view part) {
          if (part == "file") {
            sprite.page.assign(index.Text(at("page.file")));
            page_file = true;
          } else if (part == "size") {
            sprite.page_size = index.Pair(at("page.size"));
            page_size = true;
          } else {
            index.Skip();
          }
        });
      } else {
        index.Skip();
      }
    });
    const auto missing = [&](bool here, std::string_view step, std::string_view why) {
      if (!here) index.Fail(sprite.name + "." + std::string(step), why);
    };
    missing(size, "size", "expected a number or a pair of numbers");
    missing(origin, "origin", "expected a number or a pair of numbers");
    missing(slice, "slice", "expected four numbers");
    if (sprite.packed) {
      missing(page_file, "page.file", "expected a text");
      missing(page_size, "page.size", "expected a number or a pair of numbers");
      missing(rect, "rect", "expected four numbers");
      missing(atlas, "atlas", "expected a text");
    } else {
      missing(file, "file", "expected a text");
    }
    if (!file) sprite.file.clear();
    each(sprite);
  });
  index.End();
}

}  // namespace engine
