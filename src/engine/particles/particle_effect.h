#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/widget.h"

namespace engine {

struct EffectRecipe;

/// Plays one of the effects in assets/effects/, in its object's space. It starts anew each time it is shown.
class ParticleEffect : public Drawable {
 public:
  bool play_when_shown = true;
  /// Hides its object when the last particle of an effect that does not loop has gone.
  bool hide_when_done = false;
  Color tint;

  /// Throws a DataError for a missing or bad file.
  explicit ParticleEffect(const std::string& effect);

  /// Emits from the beginning. Particles in flight carry on.
  void Play();
  /// Emits no more. Particles in flight carry on.
  void Stop();
  void Clear();
  bool IsPlaying() const;
  int LiveCount() const { return static_cast<int>(_particles.size()); }
  /// Runs it forward at once, as a frame of that length would.
  void Advance(float seconds);

  void Draw(Canvas& canvas) override;

 protected:
  void OnShow() override;
  void OnLateFrame() override;
  void OnHide() override;

 private:
  struct Particle {
    int emitter, picture;
    Vec2 position, velocity;
    float age, life, size, angle, spin, phase;
    Color color;
  };
  void Emit(int emitter, float from, float to);
  void Spawn(int emitter, Vec2 centre, const Color* shared_color);

  std::shared_ptr<const EffectRecipe> _recipe;
  std::vector<Particle> _particles;
  float _time = 0;
  /// How detailed each picture of each emitter is drawn, as a stretch of its natural size.
  std::vector<std::vector<float>> _stretches;
  bool _emitting = false;
};

}  // namespace engine
