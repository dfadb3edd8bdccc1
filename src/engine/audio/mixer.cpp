#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"

namespace engine {
namespace {

/// A change of volume takes up to 5 ms, since a sudden one clicks.
constexpr float kGainStep = 1 / (0.005f * Mixer::kSampleRate);

Mixer* current = nullptr;

/// Leaves ordinary levels alone, and bends those above so that a fistful of piano keys does not crackle.
float SoftClip(float sample) {
  constexpr float kKnee = 0.8f;
  const float over = std::abs(sample) - kKnee;
  return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

void Track::EndWithin(float seconds) { _samples_left = std::lround(seconds * Mixer::kSampleRate); }

float Track::NextSample() {
  if (_next >= _reader.Clip().SampleCount() && loop) _next = 0;
  return _reader.At(_next++);
}

bool Track::AddTo(std::span<float> out) {
  const long left = _samples_left;
  const float target = left == 0 ? 0 : volume.load();
  const float step = pitch * static_cast<float>(_reader.Clip().SampleRate()) / Mixer::kSampleRate;
  // A clip brings its own attack, so it starts at full volume.
  if (_gain < 0) _gain = target;

  for (float& sample : out) {
    for (; _between >= 1; _between -= 1) _before = std::exchange(_after, NextSample());
    _gain += std::clamp(target - _gain, -kGainStep, kGainStep);
    sample += _gain * (_before + (_after - _before) * _between);
    _between += step;
  }

  // A stop that came in meanwhile holds over this count.
  if (long expected = left; left > 0)
    _samples_left.compare_exchange_strong(expected, std::max(left - std::ssize(out), 0L));
  return _next <= _reader.Clip().SampleCount() && (left != 0 || _gain > 0);
}

Mixer* Mixer::Current() { return current; }

Mixer::Mixer() : _paused(Audio::IsSilenced()) { current = this; }

Mixer::~Mixer() {
  if (current == this) current = nullptr;
}

void Mixer::Add(std::shared_ptr<Track> track) {
  const std::lock_guard guard(_lock);
  _arriving.push_back(std::move(track));
}

void Mixer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  {
    const std::lock_guard guard(_lock);
    _tracks.insert(_tracks.end(), _arriving.begin(), _arriving.end());
    _arriving.clear();
  }
  if (_paused) {
    // What is stopped during a pause must not be heard fading out after it.
    std::erase_if(_tracks, [](const auto& track) { return track->_samples_left == 0; });
    return;
  }
  std::erase_if(_tracks, [out](const auto& track) { return !track->AddTo(out); });
  std::transform(out.begin(), out.end(), out.begin(), SoftClip);
}

}  // namespace engine
