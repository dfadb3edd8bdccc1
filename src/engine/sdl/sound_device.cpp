/*
 * Plays the mixer's sound through the speaker and records from a microphone that is opened only
 * when wanted. SDL calls the mixer from its own audio thread, while recorded samples queue up in
 * SDL until Take collects them. Without a speaker the constructor stops early, and the microphone
 * is not offered either.
 */
#include "engine/sdl/sound_device.h"

#include <SDL.h>

#include <utility>

#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

/// Listening stops for every sound that the game makes, and opening a microphone is too slow to do that often.
constexpr double kMicrophoneLinger = 5;

SDL_AudioSpec MonoFormat(int sample_rate) {
  // Zeroed, so there is no callback unless one is set, and SDL then queues what the microphone
  // hears.
  SDL_AudioSpec format{};
  format.freq = sample_rate;
  format.format = AUDIO_F32SYS;
  format.channels = 1;
  format.samples = 1024;
  return format;
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// ALSA fills the terminal with its configuration's troubles when there is no card, where one line of ours will do.
void HushAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaMessage));
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  void* const set_handler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (set_handler) reinterpret_cast<SetHandler>(set_handler)(IgnoreAlsaMessage);
}

}  // namespace

SoundDevice::SoundDevice() {
  HushAlsa();
  _initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_AudioSpec format = MonoFormat(Mixer::kSampleRate);
  // The audio thread keeps this pointer, so the mixer must stay where it is until the speaker is
  // closed.
  format.userdata = &_mixer.emplace();
  format.callback = [](void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
  };
  // No changes to the format are allowed, so SDL converts for the card and the callback always
  // gets mono floats.
  if (_initialised) _speaker = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!_speaker) {
    _mixer.reset();
    Log::Warning("No sound card was found, so the game is silent.");
    return;
  }
  SDL_PauseAudioDevice(_speaker, 0);

  Microphone::Use(this);
  FrameLoop::Each(Phase::End, [self = Handle<SoundDevice>(this)] {
    if (self) self->CloseIdleMicrophone(kMicrophoneLinger);
  });
  // No frames run during a pause.
  FrameLoop::OnPauseChanged().Add(this, [this] { CloseIdleMicrophone(0); });
}

SoundDevice::~SoundDevice() {
  Microphone::Use(nullptr);
  if (_microphone) SDL_CloseAudioDevice(_microphone);
  // Closing waits for a running callback, so the mixer is no longer in use when the members are
  // destroyed.
  if (_speaker) SDL_CloseAudioDevice(_speaker);
  if (_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetRecording(bool recording) {
  _idle_since = recording ? std::nullopt : std::optional(Clock::RealTime());
  // A failed opening is remembered, so it is neither tried nor warned of again.
  if (recording && !_microphone && !_microphone_missing) {
    const SDL_AudioSpec format = MonoFormat(Microphone::kSampleRate);
    _microphone = SDL_OpenAudioDevice(nullptr, 1, &format, nullptr, 0);
    _microphone_missing = !_microphone;
    if (_microphone_missing) Log::Warning("No microphone was found, so nothing is repeated.");
  }
  if (!_microphone) return;
  SDL_PauseAudioDevice(_microphone, !recording);
  // Stopping also discards what is queued, so Take must come before it.
  SDL_ClearQueuedAudio(_microphone);
}

std::vector<float> SoundDevice::Take() {
  if (!_microphone) return {};
  std::vector<float> samples(SDL_GetQueuedAudioSize(_microphone) / sizeof(float));
  const auto size = static_cast<Uint32>(samples.size() * sizeof(float));
  // Fewer bytes may arrive than were asked for; 4096 bytes make 1024 samples.
  samples.resize(SDL_DequeueAudio(_microphone, samples.data(), size) / sizeof(float));
  return samples;
}

void SoundDevice::CloseIdleMicrophone(double idle_seconds) {
  // While recording there is no idle time, so even a limit of 0 leaves a microphone in use open.
  // Zeroing the device lets SetRecording open it again.
  if (_microphone && _idle_since && Clock::RealTime() - *_idle_since >= idle_seconds) {
    SDL_CloseAudioDevice(std::exchange(_microphone, 0));
  }
}

}  // namespace engine
