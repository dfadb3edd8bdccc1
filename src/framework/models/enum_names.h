#pragma once

#include <optional>
#include <string_view>

namespace tollimo {

/// One row of the table that names an enumeration's values:
/// `inline constexpr EnumName<Side> SIDE_NAMES[] = {{Side::Left, "Left"}, {Side::Right, "Right"}};`
template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

/// The value of that name, matched with case.
template <class E, std::size_t N>
constexpr std::optional<E> ParseEnum(const EnumName<E> (&names)[N], std::string_view name) {
  for (const auto& row : names) {
    if (row.name == name) return row.value;
  }
  return std::nullopt;
}

/// Empty for a value that the table lacks.
template <class E, std::size_t N>
constexpr std::string_view NameOf(const EnumName<E> (&names)[N], E value) {
  for (const auto& row : names) {
    if (row.value == value) return row.name;
  }
  return {};
}

}  // namespace tollimo
