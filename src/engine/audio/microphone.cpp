/*
 * Hands out recorded samples from state shared by the whole process: a device given by Use, or a
 * simulated clip that takes its place. Start and Stop both pass through SetRecording, and Take
 * returns what has gathered since the call before it. In simulation the clock alone decides how
 * many samples that is.
 */
#include "engine/audio/microphone.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/audio/clip_reader.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

MicrophoneDevice* real_device = nullptr;
bool recording = false;

// The simulated room, with its moments counted in samples since launch.
bool simulated = false;
std::optional<ClipReader> simulated_speech;
long speech_start = 0, taken_until = 0;

long Now() { return std::lround(Clock::RealTime() * Microphone::kSampleRate); }

void SetRecording(bool wanted) {
  // A second Start changes nothing, so it cannot move taken_until past sound that is still to be
  // taken.
  if (std::exchange(recording, wanted) == wanted) return;
  taken_until = Now();
  if (real_device) real_device->SetRecording(wanted);
}

}  // namespace

void Microphone::Use(MicrophoneDevice* device) {
  real_device = device;
  if (device && recording) device->SetRecording(true);
}

void Microphone::Simulate(std::shared_ptr<AudioClip> speech) {
  simulated = true;
  simulated_speech.reset();
  if (speech) simulated_speech.emplace(std::move(speech));
  speech_start = Now();
}

void Microphone::Start() { SetRecording(true); }

void Microphone::Stop() { SetRecording(false); }

bool Microphone::IsRecording() { return recording; }

std::vector<float> Microphone::Take() {
  if (!recording) return {};
  std::vector<float> heard = real_device ? real_device->Take() : std::vector<float>();
  const long from = std::exchange(taken_until, Now());
  if (!simulated) return heard;

  heard.assign(static_cast<size_t>(taken_until - from), 0);
  for (long i = 0; simulated_speech && i < std::ssize(heard); ++i) {
    // Time is rescaled to the clip's own rate: 100 samples after speech_start, a clip at 22050 Hz
    // is read at 100 * 22050 / 44100 = 50.
    heard[i] = simulated_speech->At((from + i - speech_start) * simulated_speech->Clip().SampleRate() / kSampleRate);
  }
  return heard;
}

}  // namespace engine
