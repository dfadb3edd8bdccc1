// A Lua pattern is matched in one native call that nothing can interrupt, and a short one can backtrack for years. So
// each search is rehearsed here first, counting its steps, and only one that ends in time is left to the library.

#include <algorithm>
#include <atomic>
#include <cctype>

#include "framework/scripting/lua_state.h"

namespace tollimo::scripting {
namespace {

// One budget for the whole call, since the count is not reset between the places where a match is
// tried.
constexpr std::size_t MAX_STEPS = 10'000'000;
// The library refuses a deeper pattern by itself.
constexpr int MAX_DEPTH = 200;

// The two lists run in the same order: `%D` finds 'd' at place 2, so isdigit, and its capital
// turns the answer round. A letter that is not listed stands for itself, as in `%.`.
bool IsOfClass(unsigned char c, unsigned char letter) {
  constexpr std::string_view LETTERS = "acdglpsuwxz";
  static constexpr int (*TESTS[])(int) = {
      isalpha, iscntrl, isdigit, isgraph, islower, ispunct, isspace, isupper, isalnum, isxdigit, [](int code) -> int {
        return code == 0;
      }};
  const std::size_t known = LETTERS.find(static_cast<char>(std::tolower(letter)));
  return known == LETTERS.npos ? c == letter : (TESTS[known](c) != 0) != (std::isupper(letter) != 0);
}

/// Walks a pattern over a text in the library's order. A malformed pattern just fails: the library will say why.
class Rehearsal {
 public:
  /// Both texts must be followed by a zero byte, as Lua's are.
  Rehearsal(std::string_view text, std::string_view pattern)
      : _text(text.data()), _textEnd(_text + text.size()), _pattern(pattern.data()), _end(_pattern + pattern.size()) {}

  // The end of the text is tried too, because a pattern may match nothing there. After an empty
  // match the search moves on one character, or it would stay in place.
  void Search(std::size_t from, bool anchored, std::size_t matches) {
    for (const char* s = _text + from; s <= _textEnd && matches > 0;) {
      const char* matched = Match(s, _pattern + anchored, 0);
      if (anchored) return;
      if (matched) --matches;
      s = matched && matched > s ? matched : s + 1;
    }
  }

  void SearchPlainly(std::size_t from) {
    for (const char* s = _text + from; _textEnd - s >= _end - _pattern; ++s) {
      if (BeginsWith(s, _pattern, _end)) return;
    }
  }

 private:
  struct Capture {
    const char* first;
    /// Null while it is open.
    const char* last;
    bool isPosition;
  };

  void Spend(std::size_t steps) {
    if ((_steps += steps) > MAX_STEPS) throw ScriptError("the pattern takes too long");
  }

  bool BeginsWith(const char* s, const char* first, const char* last) {
    const char* differs = std::mismatch(first, last, s, _textEnd).first;
    Spend(differs - first);
    return differs == last;
  }

  /// The end of the character, class or set at `p`.
  const char* ItemEnd(const char* p) {
    const char* q = p + (*p == '%' ? 2 : 1);
    // The first character of a set belongs to it even if it is ']': for `[]]`, q goes to 1, 2 and
    // then 3. An unclosed set ends beyond `_end` and gives null, as does a '%' with nothing after
    // it.
    if (*p == '[') {
      if (*q == '^') ++q;
      do q += *q == '%' ? 2 : 1;
      while (q < _end && *q != ']');
      ++q;
    }
    Spend(q - p);
    return q <= _end ? q : nullptr;
  }

  bool Fits(unsigned char c, const char* p, const char* itemEnd) {
    Spend(1 + (itemEnd - p) / 16);
    if (*p == '%') return IsOfClass(c, p[1]);
    if (*p != '[') return *p == '.' || c == static_cast<unsigned char>(*p);
    const bool negated = p[1] == '^';
    for (p += 1 + negated; p < itemEnd - 1; ++p) {
      const auto low = static_cast<unsigned char>(*p);
      // A lone character leaves p where it is, so the test below is one for equality. In `[a-]` no
      // upper end comes before the bracket, and the '-' counts as itself.
      if (low != '%' && p[1] == '-' && p + 2 < itemEnd - 1) p += 2;
      if (low == '%' ? IsOfClass(c, *++p) : low <= c && c <= static_cast<unsigned char>(*p)) return !negated;
    }
    return negated;
  }

  const char* SkipBalanced(const char* s, char open, char close) {
    if (s == _textEnd || *s != open) return nullptr;
    for (int level = 1; ++s < _textEnd; Spend(1)) {
      // `close` is tested first, so two equal marks do not nest. For `%b()` on "(a(b)c)d" the
      // level goes 2, 1, 0, and the result points to 'd'.
      level += *s == close ? -1 : *s == open;
      if (level == 0) return s + 1;
    }
    return nullptr;
  }

  // Takes both brackets; ')' closes the innermost open capture. The rest of the pattern is matched
  // from in here, so that the change can be undone afterwards and a caller can try another way
  // with the captures as they were.
  const char* MatchCapture(const char* s, const char* p, int depth) {
    const bool opens = *p == '(';
    if (opens) _captures.push_back({s, nullptr, p[1] == ')'});
    std::size_t count = _captures.size();
    while (count > 0 && _captures[count - 1].last) --count;
    if (count == 0) return nullptr;
    if (!opens) _captures[count - 1].last = s;
    // A position, "()", takes one level and not two.
    const char* matched = Match(s, p + 1, opens && p[1] == ')' ? depth : depth + 1);
    _captures[count - 1].last = nullptr;
    if (opens) _captures.pop_back();
    return matched;
  }

  // The item must already fit at `s`: the backward loop stops only at `shortest`, which for '+' is
  // one further, and an empty run would start before it. `a*ab` on "aaab" runs to 3, fails there,
  // and matches from 2.
  const char* MatchRepeated(const char* s, const char* p, const char* itemEnd, int depth) {
    const char* const shortest = s + (*itemEnd == '+');
    if (*itemEnd == '-') {
      for (;; ++s) {
        if (const char* matched = Match(s, itemEnd + 1, depth + 1)) return matched;
        if (s == _textEnd || !Fits(*s, p, itemEnd)) return nullptr;
      }
    }
    while (s < _textEnd && Fits(*s, p, itemEnd)) ++s;
    for (;; --s) {
      if (const char* matched = Match(s, itemEnd + 1, depth + 1)) return matched;
      if (s == shortest) return nullptr;
    }
  }

  /// Where the match of the pattern from `p` on ends, or null.
  const char* Match(const char* s, const char* p, int depth) {
    if (depth > MAX_DEPTH) return nullptr;
    // Simple items are handled in this loop and only choices and captures recurse, so a long plain
    // pattern does not use up the depth.
    while (s && p < _end) {
      Spend(1);
      if (*p == '(' || *p == ')') return MatchCapture(s, p, depth);
      if (*p == '$' && p + 1 == _end) return s == _textEnd ? s : nullptr;
      const char escaped = *p == '%' ? p[1] : '\0';
      if (escaped == 'b') {
        if (_end - p < 4) return nullptr;
        s = SkipBalanced(s, p[2], p[3]);
        p += 4;
      } else if (escaped == 'f') {
        const char* setEnd = p[2] == '[' ? ItemEnd(p + 2) : nullptr;
        // Lua's frontier: the character before must be outside the set and the current one inside.
        // Both ends of the text count as a zero byte.
        if (!setEnd || Fits(s == _text ? '\0' : s[-1], p + 2, setEnd) || !Fits(*s, p + 2, setEnd)) return nullptr;
        p = setEnd;
      } else if (escaped >= '0' && escaped <= '9') {
        // `%0` wraps round to the largest index and fails the check below.
        const auto index = static_cast<std::size_t>(escaped - '1');
        if (index >= _captures.size() || !_captures[index].last) return nullptr;
        const auto [first, last, isPosition] = _captures[index];
        if (isPosition || !BeginsWith(s, first, last)) return nullptr;
        s += last - first;
        p += 2;
      } else {
        const char* itemEnd = ItemEnd(p);
        if (!itemEnd) return nullptr;
        const bool fits = s < _textEnd && Fits(*s, p, itemEnd);
        const bool optional = *itemEnd == '*' || *itemEnd == '-' || *itemEnd == '?';
        if (!fits && !optional) return nullptr;
        if (fits && *itemEnd == '?') {
          if (const char* matched = Match(s + 1, itemEnd + 1, depth + 1)) return matched;
        } else if (fits && (optional || *itemEnd == '+')) {
          return MatchRepeated(s, p, itemEnd, depth);
        }
        // An optional item gets here only when it is left out, so `s` stays and the suffix is
        // skipped with it.
        s += !optional;
        p = itemEnd + optional;
      }
    }
    return s;
  }

  const char *_text, *_textEnd, *_pattern, *_end;
  std::vector<Capture> _captures;
  std::size_t _steps = 0;
};

enum Search { Find, Match, Gmatch, Gsub };
// Not upvalues, so that the functions below can be lent to another interpreter.
std::atomic<lua_CFunction> originals[Gsub + 1];

std::string_view TextAt(lua_State* lua, int index) {
  std::size_t length = 0;
  const char* text = luaL_checklstring(lua, index, &length);
  return {text, length};
}

template <Search search>
int Rehearsed(lua_State* lua) {
  const std::string_view text = TextAt(lua, 1), pattern = TextAt(lua, 2);
  const bool anchored = search != Gmatch && pattern.starts_with('^');
  Rehearsal rehearsal(text, pattern);
  if (search == Gmatch || search == Gsub) {
    // -1 becomes the largest count, so every match is rehearsed, even those a gmatch loop may
    // never ask for.
    rehearsal.Search(0, anchored, search == Gsub ? luaL_optinteger(lua, 4, -1) : -1);
  } else if (const lua_Integer start = luaL_optinteger(lua, 3, 1); start <= std::ssize(text) + 1) {
    // From Lua's count to an offset: in a text of 5, 2 gives 1, -2 gives 3, and -9 stops at 0.
    const std::size_t from = std::max<lua_Integer>(start < 0 ? std::ssize(text) + start : start - 1, 0);
    const bool plain = search == Find && (lua_toboolean(lua, 4) || pattern.find_first_of("^$*+?.([%-") == pattern.npos);
    plain ? rehearsal.SearchPlainly(from) : rehearsal.Search(from, anchored, 1);
  }
  return originals[search].load()(lua);
}

// Needs the library's table on top of the stack, and must run once for an interpreter: a second
// time the new function would be stored as its own original and call itself without end.
template <Search search>
void Replace(lua_State* lua, const char* name) {
  lua_getfield(lua, -1, name);
  originals[search] = lua_tocfunction(lua, -1);
  lua_pop(lua, 1);
  lua_pushcfunction(lua, Guarded<Rehearsed<search>>);
  lua_setfield(lua, -2, name);
}

}  // namespace

void LimitPatterns(lua_State* lua) {
  lua_getglobal(lua, "string");
  Replace<Find>(lua, "find");
  Replace<Match>(lua, "match");
  Replace<Gmatch>(lua, "gmatch");
  Replace<Gsub>(lua, "gsub");
  lua_pop(lua, 1);
}

}  // namespace tollimo::scripting
