#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Texture;

/// One file of assets/effects/, whose README explains the keys. A Vec2 that is a range holds its least and its most.
struct EffectRecipe {
  struct Emitter {
    std::vector<std::shared_ptr<Texture>> pictures;
    std::vector<Color> colors;
    std::vector<float> times;
    int burst;
    float rate, gravity, drag, sway;
    Vec2 scatter, at, area, direction, speed, life, size, grow, fade, angle, spin;
    bool align;
  };

  float duration, warm;
  bool loop;
  std::vector<Emitter> emitters;

  static std::shared_ptr<const EffectRecipe> Named(const std::string& name);
};

}  // namespace engine
