#pragma once

#include <string>

namespace tollimo {

enum class GiftType { None, Dog, Cat, Frog, Duck, Chick, Football };

/// A gift's picture. With a prefix it has frames to dance in.
struct SpriteDetails {
  std::string spriteName, animPrefix;
  float scale = 0;
};

}  // namespace tollimo
