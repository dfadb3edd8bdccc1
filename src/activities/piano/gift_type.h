#pragma once

#include <string>

namespace engine {
class Atlas;
}

namespace tollimo {

class AssetManager;

enum class GiftType { None, Dog, Cat, Frog, Duck, Chick, Football };

/// A gift's picture, and the registry's atlas that it is taken from. With a prefix it has frames to dance in.
struct SpriteDetails {
  std::string spriteName, animPrefix;
  engine::Atlas AssetManager::*atlas = nullptr;
  float scale = 0;
};

}  // namespace tollimo
