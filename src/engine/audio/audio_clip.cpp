#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/audio/ogg_stream.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr float kLongestDecodedAtOnce = 1;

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
      clip->_samples.resize(static_cast<size_t>(clip->_sample_count));
      stream.Read(clip->_samples);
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
  clip->_samples = std::move(samples);
  return clip;
}

}  // namespace engine
