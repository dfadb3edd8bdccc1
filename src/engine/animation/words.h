#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces of a text between separators, leaving out empty ones. What stands in apostrophes is not split.
std::vector<std::string> SplitWords(std::string_view text, char separator = ' ');

/// Nothing unless the whole text is a finite number.
std::optional<float> WordAsNumber(std::string_view text);

}  // namespace engine
