/*
 * Cuts a text into words and reads a word as a number.
 */
#include "engine/animation/words.h"

#include <charconv>
#include <cmath>

#include "engine/number_text.h"

namespace engine {

std::vector<std::string> SplitWords(std::string_view text, char separator) {
  std::vector<std::string> words(1);
  bool quoted = false;
  for (const char letter : text) {
    // The apostrophes stay in the word: "a 'b c' d" gives "a", "'b c'" and "d". An unclosed one
    // keeps the rest of the text together.
    if (letter == '\'') quoted = !quoted;
    if (letter == separator && !quoted) {
      words.emplace_back();
    } else {
      words.back() += letter;
    }
  }
  std::erase(words, "");
  return words;
}

std::optional<float> WordAsNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = ReadNumber(text.data(), text.data() + text.size(), number);
  // Reading must stop exactly at the end of the text, so "2x" is refused.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace engine
