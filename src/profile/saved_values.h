#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Typed access to the save store, for the profile's own sources.
namespace tollimo::saved {

/// An int, float, bool or std::string; an absent key reads as the type's zero.
template <class T>
T Read(std::string_view key);
template <>
int Read<int>(std::string_view key);
template <>
float Read<float>(std::string_view key);
template <>
bool Read<bool>(std::string_view key);
template <>
std::string Read<std::string>(std::string_view key);

void Write(std::string_view key, int value);
void Write(std::string_view key, float value);
void Write(std::string_view key, bool value);
void Write(std::string_view key, const std::string& value);
/// A literal would be taken for a flag.
void Write(std::string_view key, const char* value) = delete;

/// The nearest 32-bit integer, so that a balance that overflows stays large and does not turn negative.
int Narrow(std::int64_t value);
/// Adds to the integer under the key, and gives the sum.
int Add(std::string_view key, std::int64_t delta);

/// Ids under one key, each once, in the order added. The save is written only when the list changes.
struct IdList {
  const char* key;

  std::vector<std::string> Items() const;
  bool Contains(const std::string& id) const;
  /// Whether the id was new.
  bool Add(const std::string& id) const;
  void Remove(const std::string& id) const;
};

}  // namespace tollimo::saved
