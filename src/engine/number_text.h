#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace engine {

/// Reads a decimal number as std::from_chars does, with the C library's strtod: the same texts, the same stopping
/// place and the same errors. The standard library of the browser build reads only whole numbers with from_chars.
template <class Number>
std::from_chars_result ReadDecimalWithC(const char* first, const char* last, Number& number) {
  static_assert(std::is_floating_point_v<Number>);
  // strtod also reads leading spaces, a plus sign and hexadecimal, which from_chars refuses or stops at.
  const char* const digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || *digits == ' ' || *digits == '+' || (*digits >= '\t' && *digits <= '\r')) {
    return {first, std::errc::invalid_argument};
  }
  const bool hex = last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  const std::string text(first, hex ? digits + 1 : last);
  char* end = nullptr;
  errno = 0;
  // The game sets no locale, so the decimal point is always a point.
  Number read;
  if constexpr (std::is_same_v<Number, float>) {
    read = std::strtof(text.c_str(), &end);
  } else if constexpr (std::is_same_v<Number, double>) {
    read = std::strtod(text.c_str(), &end);
  } else {
    read = std::strtold(text.c_str(), &end);
  }
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* const stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  number = read;
  return {stop, std::errc()};
}

/// std::from_chars for every kind of number, on either standard library.
template <class Number>
std::from_chars_result ReadNumber(const char* first, const char* last, Number& number) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, number);
#else
  if constexpr (std::is_floating_point_v<Number>) {
    return ReadDecimalWithC(first, last, number);
  } else {
    return std::from_chars(first, last, number);
  }
#endif
}

}  // namespace engine
