#pragma once

#include <string>

namespace tollimo {

/// The localisation lookup. The game ships in one script, so every term is its own translation.
struct ScriptLocalization {
  static std::string Get(std::string term) { return term; }
};

/// One entry of the text catalogue. Calling it gives the text, in the player's language if it has two.
struct FixedText {
  const char* english;
  const char* hinglish = nullptr;
  std::string operator()() const;
};

}  // namespace tollimo
