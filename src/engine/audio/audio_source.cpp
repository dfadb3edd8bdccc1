/*
 * Follows each playing sound by the audio clock, and steers a mixer track along with it when there
 * is a mixer. Starting a sound enters its source in the list that Sounding returns; a single hook
 * in the frame loop advances the sources in that list and drops those with nothing left to play.
 * The position reckoned here decides when a sound is over, not the track, so sounds end on time
 * without a mixer too.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f, kHighestPitch = 32;
/// The sound card runs a little behind the clock, and is given this long to play a clip's last samples.
constexpr float kCardLag = 0.25f;
// The stretch that Level measures, in seconds: 735 samples at a rate of 44100.
constexpr double kLevelWindow = 1.0 / 60;
/// The root mean square of a loud vowel.
constexpr float kFullLevel = 0.16f;

}  // namespace

struct AudioSource::Playback {
  Playback(std::shared_ptr<AudioClip> sound, float scale, bool one_shot)
      : meter(std::move(sound)), volume_scale(scale), is_one_shot(one_shot) {}

  void End(float seconds) const {
    if (track) track->EndWithin(seconds);
  }

  // A reader apart from the track's, so that Level works without a track.
  ClipReader meter;
  float volume_scale;
  bool is_one_shot;
  std::shared_ptr<Track> track;
  /// Seconds into the clip, and the moment for which that holds.
  double position = 0, moment = Audio::Time();
};

// Defined here, like the destructor, because Playback is complete only in this file.
AudioSource::AudioSource() = default;

// Sounding holds plain pointers, so a source must take itself out before it goes.
AudioSource::~AudioSource() { Stop(); }

std::vector<AudioSource*>& AudioSource::Sounding() {
  // Never destroyed, because sources may go as late as the program's end.
  static auto& sounding = *new std::vector<AudioSource*>;
  return sounding;
}

void AudioSource::Play() {
  // Ends the earlier pass even when clip is null, in which case Start adds nothing new.
  std::erase_if(_playbacks, [](const auto& playback) {
    if (!playback->is_one_shot) playback->End(0);
    return !playback->is_one_shot;
  });
  Start(clip, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale) {
  Start(std::move(one_shot), volume_scale, true);
}

void AudioSource::Start(std::shared_ptr<AudioClip> sound, float volume_scale, bool is_one_shot) {
  // Not a frame step of the component: a source on an object that was never shown must end on time too.
  [[maybe_unused]] static const bool hooked = [] {
    FrameLoop::Each(Phase::Services, [] {
      for (AudioSource* source : Sounding()) source->Advance();
      // Sources are dropped after the loop, because erasing during it would upset the iteration.
      std::erase_if(Sounding(), [](AudioSource* source) { return !source->IsPlaying(); });
    });
    return true;
  }();
  if (!sound || sound->SampleCount() == 0) return;

  Playback& playback = *_playbacks.emplace_back(std::make_unique<Playback>(sound, volume_scale, is_one_shot));
  if (std::count(Sounding().begin(), Sounding().end(), this) == 0) Sounding().push_back(this);
  if (Mixer* mixer = Mixer::Current()) {
    playback.track = std::make_shared<Track>(std::move(sound));
    // Sets volume, pitch and loop before the mixer gets the track, so that it does not start with
    // other values.
    Control(playback);
    mixer->Add(playback.track);
  }
}

void AudioSource::Stop() {
  for (const auto& playback : _playbacks) playback->End(0);
  _playbacks.clear();
  std::erase(Sounding(), this);
}

bool AudioSource::IsPlaying() const { return !_playbacks.empty(); }

float AudioSource::Level() const {
  // The position stands still during a pause, so the level would otherwise freeze at its last
  // value.
  if (Audio::IsPaused()) return 0;
  float loudest = 0;
  for (const auto& playback : _playbacks) {
    const int rate = playback->meter.Clip().SampleRate();
    const long first = std::lround(playback->position * rate), count = std::max(std::lround(kLevelWindow * rate), 1L);
    float energy = 0;
    for (long i = first; i < first + count; ++i) energy += playback->meter.At(i) * playback->meter.At(i);
    loudest = std::max(loudest, std::sqrt(energy / static_cast<float>(count)));
  }
  // A root mean square of 0.08 gives 0.5, and anything from 0.16 up gives 1.
  return std::min(loudest / kFullLevel, 1.0f);
}

bool AudioSource::IsAnyAudible() {
  return std::any_of(Sounding().begin(), Sounding().end(),
                     [](const AudioSource* source) { return !source->mute && source->volume > 0; });
}

void AudioSource::Control(Playback& playback) const {
  if (!playback.track) return;
  playback.track->volume = mute ? 0 : std::clamp(volume * playback.volume_scale, 0.0f, 1.0f);
  playback.track->pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
  playback.track->loop = loop && !playback.is_one_shot;
}

void AudioSource::Advance() {
  std::erase_if(_playbacks, [this](const auto& playback) {
    // The exchange sets the moment to now and yields the old one, so each stretch of time is
    // counted once.
    const double elapsed = Audio::Time() - std::exchange(playback->moment, Audio::Time());
    const double length = playback->meter.Clip().Length();
    playback->position += elapsed * std::clamp(pitch, kLowestPitch, kHighestPitch);
    // Wrapping keeps a looping position below the length, so the test below does not end it: 2.5
    // seconds into a clip of 2 becomes 0.5. Once loop is cleared, the position runs on to the end.
    if (loop && !playback->is_one_shot) playback->position = std::fmod(playback->position, length);
    // Repeated every frame, which is how changed fields reach a track that already plays.
    Control(*playback);
    if (playback->position < length) return false;
    playback->End(kCardLag);
    return true;
  });
}

}  // namespace engine
