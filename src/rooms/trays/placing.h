#pragma once

#include "engine/math.h"

namespace engine {
class Object;
class ParticleEffect;
}  // namespace engine

/// How pieces come onto the cake and the tree, and go off them.
namespace tollimo::placing {

/// Ends whatever moves it, and makes it invisible: where it is, or at a place.
void TakeOff(engine::Object& piece);
void TakeOff(engine::Object& piece, engine::Vec2 at);
/// It fades in on its way.
void DropIn(engine::Object& piece, engine::Vec2 from, engine::Vec2 to);
/// Shows an effect, or starts it again if it is showing.
void Replay(engine::ParticleEffect& effect);

}  // namespace tollimo::placing
