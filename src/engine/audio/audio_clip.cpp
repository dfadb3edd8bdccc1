#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <span>

#include "engine/audio/ogg_stream.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr float kLongestDecodedAtOnce = 1;

// Rounded to the nearest step. A decoded sample may overshoot 1 a little, and is then held at the loudest step.
int16_t Quantised(float sample) {
  return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * AudioClip::kFullScale));
}

void Quantise(std::span<const float> from, int16_t* to) { std::transform(from.begin(), from.end(), to, Quantised); }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  // Never destroyed: a thread may still be loading when the game quits.
  static auto& loaded = *new std::map<std::string, std::weak_ptr<AudioClip>>;
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  if (auto clip = loaded[name].lock()) return clip;

  auto bytes = ReadFile(Resources::AssetPath("sounds/" + name + ".ogg"));
  if (!bytes) return nullptr;
  auto clip = FromOgg(name, std::move(*bytes));
  if (!clip) Log::Error("sounds/" + name + ".ogg is not an Ogg Vorbis file");
  loaded[name] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, std::string bytes) {
  auto clip = std::make_shared<AudioClip>();
  {
    OggStream stream(bytes);
    if (stream.SampleCount() == 0) return nullptr;
    clip->_name = std::move(name);
    clip->_sample_count = stream.SampleCount();
    clip->_sample_rate = stream.SampleRate();
    if (clip->Length() <= kLongestDecodedAtOnce) {
      // Through a small block of floats, so that the whole effect is never held at twice its size.
      clip->_samples.resize(static_cast<size_t>(clip->_sample_count));
      std::array<float, 4096> block{};
      for (size_t done = 0; done < clip->_samples.size(); done += block.size()) {
        const auto part = std::span(block).first(std::min(block.size(), clip->_samples.size() - done));
        stream.Read(part);
        Quantise(part, clip->_samples.data() + done);
      }
      return clip;
    }
  }
  clip->_ogg = std::move(bytes);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int sample_rate) {
  auto clip = std::make_shared<AudioClip>();
  clip->_name = std::move(name);
  clip->_sample_count = std::ssize(samples);
  clip->_sample_rate = std::max(sample_rate, 1);
  clip->_samples.resize(samples.size());
  Quantise(samples, clip->_samples.data());
  return clip;
}

}  // namespace engine
