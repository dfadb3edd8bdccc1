#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class ParticleEffect;
}  // namespace engine

namespace tollimo {

/// Plays an effect when it starts, and again on request.
class ParticleManager final : public engine::Component {
 public:
  engine::Handle<engine::ParticleEffect> m_FX;

  void play();

 private:
  void OnStart() override { play(); }
};

/// Sounds the appearing and vanishing of the particles on its object, through that object's audio source.
class ParticleSound final : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> OnBirthSound, OnDeathSound;

 private:
  void OnFrame() override;

  int _numberOfParticles = 0;
};

/// Hides its object a moment after each time it is shown.
class EffectDestroy final : public engine::Component {
 public:
  float destroyDelay;

  explicit EffectDestroy(float delay = 0.7f) : destroyDelay(delay) {}

 private:
  void OnShow() override;
};

}  // namespace tollimo
