/*
 * Moves pieces on and off with tweens and transparency. DropIn begins with TakeOff, so a piece
 * that is still on its way starts afresh.
 */
#include "rooms/trays/placing.h"

#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"

namespace tollimo::placing {

void TakeOff(engine::Object& piece) {
  // A fade left running could make the piece visible again.
  engine::Tween::DestroyAllOn(piece);
  piece.alpha = 0;
}

void TakeOff(engine::Object& piece, engine::Vec2 at) { TakeOff(piece.MoveTo(at)); }

void DropIn(engine::Object& piece, engine::Vec2 from, engine::Vec2 to) {
  TakeOff(piece, from);
  engine::Tween::To(piece, 0.5f).Position({to, 0}).Alpha(1);
}

void Replay(engine::ParticleEffect& effect) { effect.ActiveSelf() ? effect.Play() : effect.Show(); }

}  // namespace tollimo::placing
