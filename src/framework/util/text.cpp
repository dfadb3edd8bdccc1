#include "framework/util/text.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/number_text.h"

namespace tollimo::Util {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [stop, error] = engine::ReadNumber(text.data(), last, number);
  // It also reads "nan" and "inf", and a child may well be called Nan.
  if (error != std::errc() || stop != last || !std::isfinite(static_cast<double>(number))) return std::nullopt;
  return number;
}

// The pattern's zeros give the least number of digits before the point, and the exact number after it.
std::string FormatValue(const Json& value, std::string_view pattern) {
  const auto number = value.Number();
  if (!number || pattern.empty() || pattern.find_first_not_of("0.") != pattern.npos) return value.ToString();
  const std::size_t point = pattern.find('.');
  const int decimals = point == pattern.npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  const double unit = std::pow(10, decimals);
  const double rounded = std::round(*number * unit) / unit;
  return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), pattern.size(), decimals);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string ShiftLetters(std::string text, char from, char to) {
  for (char& c : text) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return text;
}

}  // namespace

std::string FormatValues(std::string_view format, std::span<const Json> values) {
  std::string out;
  while (!format.empty()) {
    if (format.starts_with("{{") || format.starts_with("}}")) {
      format.remove_prefix(1);
    } else if (const std::size_t close = format.front() == '{' ? format.find('}') : format.npos; close != format.npos) {
      const std::string_view place = format.substr(1, close - 1);
      const std::size_t colon = place.find(':');
      const int index = ParseInt(place.substr(0, colon)).value_or(-1);
      if (index >= 0 && index < std::ssize(values)) {
        out += FormatValue(values[index], colon == place.npos ? "" : place.substr(colon + 1));
        format.remove_prefix(close + 1);
        continue;
      }
    }
    out += format.front();
    format.remove_prefix(1);
  }
  return out;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t to = std::min(text.find(separator, from), text.size());
    if (to > from || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(from, to - from));
    from = to + 1;
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(WHITE_SPACE);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string ToLower(std::string text) { return ShiftLetters(std::move(text), 'A', 'a'); }
std::string ToUpper(std::string text) { return ShiftLetters(std::move(text), 'a', 'A'); }
std::string ToTitleCase(std::string word) { return word.replace(0, 1, ToUpper(word.substr(0, 1))); }

std::size_t Utf8CharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  const unsigned char* bytes = Bytes(text);
  if (bytes[0] < 0x80) return 1;
  const std::size_t length = std::countl_one(bytes[0]);
  if (length < 2 || length > 4 || length > text.size()) return 0;
  char32_t code = bytes[0] & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return 0;
    code = code << 6 | (bytes[i] & 0x3F);
  }
  constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < SMALLEST[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

std::string ToAscii(std::string_view text) {
  std::string ascii;
  while (!text.empty()) {
    const std::size_t length = Utf8CharacterLength(text);
    ascii.append(length == 4 ? 2 : 1, length == 1 ? text.front() : '?');
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return ascii;
}

std::string SHA1Encode(std::string_view plainText) {
  const std::string ascii = ToAscii(plainText);
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(Bytes(ascii), ascii.size(), digest);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Base64Encode(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string Base64Decode(std::string_view text) {
  text = Trim(text);
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
  const int padding = text.ends_with("=") + text.ends_with("==");
  if (length < padding) throw std::invalid_argument("Not Base64");
  bytes.resize(length - padding);
  return bytes;
}

std::string ROT47Str(std::string value) {
  for (char& c : value) {
    if (c >= 33 && c <= 126) c = static_cast<char>((c + 14) % 94 + 33);
  }
  return value;
}

}  // namespace tollimo::Util
