/*
 * Simulates and draws the particles of a shared recipe. Each late frame Advance moves the living
 * ones, drops the expired and, while emitting, has Emit spawn those due in the time just covered.
 * Draw works out fade, width and sway from a particle's age and changes nothing in it. Particles
 * refer to their emitter and picture by index, and _stretches is laid out by the same two indices.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <numbers>

#include "engine/particles/effect_recipe.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace engine {
namespace {

// In seconds. Advance cuts longer times into such steps: 0.12 runs as 0.05, 0.05 and 0.02.
constexpr float kLongestStep = 0.05f;

float Pick(Vec2 range) { return Random::Range(range.x, range.y); }
Vec2 PickIn(Vec2 box) { return box * Vec2{Random::Value() - 0.5f, Random::Value() - 0.5f}; }
int PickIndex(const auto& list) { return Random::Range(0, static_cast<int>(list.size())); }
Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

ParticleEffect::ParticleEffect(const std::string& effect) : _recipe(EffectRecipe::Named(effect)) {
  // A particle is drawn as detailed as the largest that the effect makes of a picture on its page: particles that grow
  // and shrink, or of two emitters whose pictures share a page, would otherwise each pick a copy of the page for their
  // own size, and break the batch at each change.
  const auto widest = [](const EffectRecipe::Emitter& emitter, const Texture& picture) {
    // A size up to 24 and a grow up to 2 on a picture 96 wide give 24 * 2 / 96 = 0.5. The floor of
    // 1e-3 keeps a width of zero from dividing.
    return std::max(emitter.size.x, emitter.size.y) * std::max(emitter.grow.x, emitter.grow.y) /
           std::max(picture.size.x, 1e-3f);
  };
  for (const auto& emitter : _recipe->emitters) {
    auto& stretches = _stretches.emplace_back();
    for (const auto& picture : emitter.pictures) {
      float most = widest(emitter, *picture);
      for (const auto& other : _recipe->emitters) {
        for (const auto& next : other.pictures) {
          // A picture without a page shares with no other and keeps its own stretch.
          if (picture->Page() && next->Page() == picture->Page()) most = std::max(most, widest(other, *next));
        }
      }
      stretches.push_back(most);
    }
  }
}

void ParticleEffect::Play() {
  _time = 0;
  _emitting = true;
  // Warming up would also push particles in flight forward, so it is left out while there are
  // some.
  if (_particles.empty()) Advance(_recipe->warm);
}

void ParticleEffect::Stop() { _emitting = false; }
void ParticleEffect::Clear() { _particles.clear(); }
bool ParticleEffect::IsPlaying() const { return _emitting || !_particles.empty(); }

void ParticleEffect::OnShow() {
  if (play_when_shown) Play();
}

void ParticleEffect::OnHide() {
  Stop();
  Clear();
}

void ParticleEffect::OnLateFrame() {
  if (!IsPlaying()) return;
  Advance(Clock::DeltaTime());
  // This acts only in a frame whose Advance ends the playing, since an idle effect has returned
  // above.
  if (hide_when_done && !IsPlaying()) Hide();
}

void ParticleEffect::Advance(float seconds) {
  for (; seconds > 0; seconds -= kLongestStep) {
    const float step = std::min(seconds, kLongestStep);
    for (Particle& particle : _particles) {
      const auto& emitter = _recipe->emitters[particle.emitter];
      particle.velocity.y -= emitter.gravity * step;
      // Exponential decay slows by the same share however the time is cut into steps, and it
      // cannot turn the velocity round.
      particle.velocity *= std::exp(-emitter.drag * step);
      particle.position += particle.velocity * step;
      particle.angle += particle.spin * step;
      particle.age += step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!_emitting) continue;

    // Emission follows the movement, so new particles start at age 0 and first move in the next
    // step.
    for (int emitter = 0; emitter < std::ssize(_recipe->emitters); ++emitter) Emit(emitter, _time, _time + step);
    _time += step;
    if (_time < _recipe->duration) continue;
    // A round ends at the end of a step: with a duration of 0.12 and steps of 0.05, it ends after
    // 0.15.
    _time = 0;
    _emitting = _recipe->loop;
  }
}

void ParticleEffect::Emit(int index, float from, float to) {
  const auto& emitter = _recipe->emitters[index];
  // Counting whole particles at both ends carries fractions over without a counter. At a rate of
  // 25, the steps from 0 to 0.05 and on to 0.1 give ceil(1.25) - 0 = 2 and ceil(2.5) - 2 = 1.
  for (auto due = std::ceil(to * emitter.rate) - std::ceil(from * emitter.rate); due > 0; --due) {
    Spawn(index, emitter.at, nullptr);
  }
  for (float time : emitter.times) {
    // The start belongs to the step and the end to the next, so a time on the border fires once.
    if (time < from || time >= to) continue;
    const Vec2 centre = emitter.at + PickIn(emitter.scatter);
    // A scattered burst shares one centre and one colour; otherwise null lets each particle pick
    // its own colour in Spawn.
    const Color* color = emitter.scatter == Vec2(0) ? nullptr : &emitter.colors[PickIndex(emitter.colors)];
    for (int i = 0; i < emitter.burst; ++i) Spawn(index, centre, color);
  }
}

void ParticleEffect::Spawn(int index, Vec2 centre, const Color* shared_color) {
  const auto& emitter = _recipe->emitters[index];
  const Vec2 heading = Heading(Pick(emitter.direction));
  _particles.push_back({.emitter = index,
                        .picture = PickIndex(emitter.pictures),
                        .position = centre + PickIn(emitter.area),
                        .velocity = heading * Pick(emitter.speed),
                        .age = 0,
                        .life = Pick(emitter.life),
                        .size = Pick(emitter.size),
                        .angle = Pick(emitter.angle),
                        .spin = Pick(emitter.spin),
                        .phase = Random::Range(0.f, 2 * std::numbers::pi_v<float>),
                        .color = shared_color ? *shared_color : emitter.colors[PickIndex(emitter.colors)]});
}

void ParticleEffect::Draw(Canvas& canvas) {
  for (const Particle& particle : _particles) {
    const auto& emitter = _recipe->emitters[particle.emitter];
    Texture& picture = *emitter.pictures[particle.picture];
    const float lived = particle.age / particle.life;
    // With fades of 0.1 and 0.3, the alpha is about half at 0.05 and again at 0.85 of the life.
    // The 1e-4 keeps a fade of zero from dividing by zero.
    const float fade =
        std::min({1.f, (lived + 1e-4f) / (emitter.fade.x + 1e-4f), (1 - lived) / (emitter.fade.y + 1e-4f)});
    // The angle is that of the picture's right side, so flying straight up, at 90 degrees, gives 0
    // and the top leads.
    const float flight = glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) - 90;
    const float half_width = particle.size * glm::mix(emitter.grow.x, emitter.grow.y, lived) / 2;
    const Vec2 right = Heading(emitter.align ? flight : particle.angle) * half_width;
    // This is the right side turned by 90 degrees and scaled to keep the picture's proportions.
    const Vec2 up = Vec2(-right.y, right.x) * (picture.size.y / picture.size.x);
    const Vec2 at = particle.position + Vec2(emitter.sway * std::sin(particle.phase + 2.5f * particle.age), 0);
    const Color color = particle.color * tint;
    canvas.Quad(&picture, {at - right - up, at + right - up, at + right + up, at - right + up},
                color.WithAlpha(color.a * fade), _stretches[particle.emitter][particle.picture]);
  }
}

}  // namespace engine
