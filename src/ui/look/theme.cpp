/*
 * Forms picture names from tones.
 */
#include "ui/look/theme.h"

namespace look {

std::string Toned(const std::string& picture, Tone tone) {
  // Must keep the order of Tone, whose value is the index.
  constexpr const char* kNames[] = {"Cream", "Green", "Blue", "Red", "Yellow", "Orange", "Purple", "Pink", "Teal"};
  return picture + kNames[static_cast<int>(tone)];
}

}  // namespace look
