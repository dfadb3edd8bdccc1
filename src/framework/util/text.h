#pragma once

#include <span>

#include "framework/models/json.h"

/// Texts: formatting, parsing, splitting and hashing. Nothing here depends on the device's locale.
namespace tollimo::Util {

std::string FormatValues(std::string_view format, std::span<const Json> values);

/// Fills "{0}", "{1:00}" and "{2:0.0}" with the values' text forms; flags read "True" and "False". "{{" and "}}" are
/// braces, and a place without a value stays as it is written.
template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
  const std::vector<Json> list{Json(values)...};
  return FormatValues(format, list);
}

/// None unless the whole text, white space apart, is a number that the type can hold.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The nearest integer, halves going to the even one; held within the range of an int, and 0 for not-a-number.
int RoundToInt(double value);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
/// These three change ASCII letters only.
std::string ToLower(std::string text);
std::string ToUpper(std::string text);
std::string ToTitleCase(std::string word);

/// How many bytes the UTF-8 character at the start of the text has; 0 when it is not a valid one.
std::size_t Utf8CharacterLength(std::string_view text);
/// The text as 7-bit ASCII: every other UTF-16 unit becomes "?".
std::string ToAscii(std::string_view text);
/// The SHA-1 of `ToAscii(plainText)`, as 40 lower-case hexadecimal digits.
std::string SHA1Encode(std::string_view plainText);
std::string Base64Encode(std::string_view bytes);
/// Throws std::invalid_argument for a text that is not Base64.
std::string Base64Decode(std::string_view text);
/// Rotates the 94 printable ASCII characters by half; doing it twice gives the text back.
std::string ROT47Str(std::string value);

}  // namespace tollimo::Util
