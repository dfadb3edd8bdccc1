/*
 * Ties effects and sounds to the life of their objects: one effect plays on start, one component
 * compares particle counts from frame to frame, and one hides its object after a delay.
 */
#include "shell/sound/particles.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/time/random.h"
#include "profile/settings.h"

namespace tollimo {

void ParticleManager::play() { m_FX->Play(); }

void ParticleSound::OnFrame() {
  if ((!OnBirthSound && !OnDeathSound) || !Settings::IsSoundFxOn()) return;
  const int count = object().Get<engine::ParticleEffect>()->LiveCount();
  const int before = std::exchange(_numberOfParticles, count);
  // From 3 particles to 5 the birth sound plays once, not twice; from 5 to 4 the death sound does.
  // Equal births and deaths within a frame cancel out and stay silent.
  const auto& sound = count > before ? OnBirthSound : OnDeathSound;
  if (count == before || !sound) return;
  object().Get<engine::AudioSource>()->PlayOneShot(sound, engine::Random::Range(0.5f, 1.f));
}

void EffectDestroy::OnShow() {
  // The call left from an earlier showing would cut this one short.
  CancelInvoke("Destroy");
  Invoke("Destroy", destroyDelay, [this] { Hide(); });
}

}  // namespace tollimo
