#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The one source of chance. It is seeded by the system unless Seed is called.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// From `from` up to but not including `below`; `from` when there is no such number.
  static int Range(int from, int below);
  static float Range(float from, float to);
  /// From 0 up to but not including 1.
  static float Value();
  /// A version 4 GUID in lower case, with hyphens.
  static std::string Guid();
};

}  // namespace engine
