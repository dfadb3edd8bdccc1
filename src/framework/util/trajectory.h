#pragma once

#include "engine/math.h"

/// The arc of something thrown from the origin with the speeds Vox (along) and Voy (up) under the gravity g, and the
/// coins strung along it.
namespace tollimo::Util {

/// In radians.
float AngleOfProjectile(float Vox, float Voy);
engine::Vec2 GetTrajectoryCoordinate(float x, float Vox, float Voy, float g);
int GetNumCoins(float Vox);
/// The whole distance between two coins.
int GetIntervalLength(float Vox, float Voy, float g);

}  // namespace tollimo::Util
