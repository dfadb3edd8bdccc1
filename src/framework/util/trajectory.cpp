#include "framework/util/trajectory.h"

#include <cmath>

#include "framework/util/text.h"

namespace tollimo::Util {

float AngleOfProjectile(float Vox, float Voy) { return std::atan(Voy / Vox); }

engine::Vec2 GetTrajectoryCoordinate(float x, float Vox, float Voy, float g) {
  return {x, x * Voy / Vox - 0.5f * g * x * x / (Vox * Vox)};
}

int GetNumCoins(float Vox) { return Vox >= 26 ? 13 : Vox >= 24 ? 11 : 9; }

int GetIntervalLength(float Vox, float Voy, float g) {
  const float range = Vox * Voy * 2 / g;
  return RoundToInt(std::floor(range / static_cast<float>(GetNumCoins(Vox) - 1)));
}

}  // namespace tollimo::Util
