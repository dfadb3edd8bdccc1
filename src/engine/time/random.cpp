/*
 * Draws numbers and GUIDs from one shared generator, seeded from the system at its first use
 * unless Seed then sets it anew.
 */
#include "engine/time/random.h"

#include <random>

namespace engine {
namespace {

// The standard's distributions differ between libraries, so only its engine is used: a seed replays everywhere.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int from, int below) {
  if (below <= from) return from;
  // Counted in 64 bits, as the span from the lowest int to the highest does not fit in an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{below} - from);
  return static_cast<int>(from + static_cast<std::int64_t>(Generator()() % count));
}

float Random::Range(float from, float to) { return from + (to - from) * Value(); }

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and nothing rounds up to
// 1.
float Random::Value() { return static_cast<float>(Generator()() >> 40) / (1 << 24); }

std::string Random::Guid() {
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : guid) {
    if (c == 'x' || c == 'y') c = "0123456789abcdef"[c == 'x' ? Range(0, 16) : Range(8, 12)];
  }
  return guid;
}

}  // namespace engine
