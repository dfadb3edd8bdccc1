#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

/// Sounds that are easy to recognise again, and the means to recognise them.
namespace tones {

constexpr int kRate = 44100;

inline std::vector<float> Sine(double hertz, double seconds, float peak = 0.3f, int rate = kRate) {
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = peak * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
  }
  return samples;
}

inline std::shared_ptr<engine::AudioClip> Clip(std::vector<float> samples, int rate = kRate) {
  return engine::AudioClip::FromSamples("Tone", std::move(samples), rate);
}

inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// Of a sine with any silence around it.
inline double Hertz(std::span<const float> samples) {
  std::vector<size_t> rises;
  for (size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0.05f && samples[i] >= 0.05f) rises.push_back(i);
  }
  if (rises.size() < 2) return 0;
  return static_cast<double>((rises.size() - 1) * kRate) / static_cast<double>(rises.back() - rises.front());
}

/// The loudest frequency of any sound between 100 and 6400 Hz, to within three cents.
inline double LoudestHertz(std::span<const float> samples) {
  double loudest = 0, most = 0;
  for (int cents = 0; cents < 6 * 1200; cents += 5) {
    const double hertz = 100 * std::exp2(cents / 1200.), turn = 2 * std::numbers::pi * hertz / kRate;
    // The Goertzel filter.
    const double feedback = 2 * std::cos(turn);
    double last = 0, before = 0;
    for (const float sample : samples) {
      const double next = sample + feedback * last - before;
      before = last;
      last = next;
    }
    const double power = last * last + before * before - feedback * last * before;
    if (power <= most) continue;
    most = power;
    loudest = hertz;
  }
  return loudest;
}

}  // namespace tones
