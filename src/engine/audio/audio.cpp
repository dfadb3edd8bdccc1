#include "engine/audio/audio.h"

#include <optional>

#include "engine/audio/mixer.h"
#include "engine/scene/frame_loop.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

std::optional<double> paused_at;
double time_lost = 0;

void TellMixer() {
  if (Mixer* mixer = Mixer::Current()) mixer->SetPaused(Audio::IsSilenced());
}

}  // namespace

void Audio::SetPaused(bool paused) {
  if (paused == IsPaused()) return;
  if (!paused) time_lost += Clock::RealTime() - *paused_at;
  paused_at = paused ? std::optional(Clock::RealTime()) : std::nullopt;
  TellMixer();
}

bool Audio::IsPaused() { return paused_at.has_value(); }

bool Audio::IsSilenced() {
  // Nobody can hear a pause before there is a mixer, and a new mixer asks here first.
  [[maybe_unused]] static const Connection following = FrameLoop::OnPauseChanged().Add(TellMixer);
  return IsPaused() || FrameLoop::IsPaused();
}

double Audio::Time() { return paused_at.value_or(Clock::RealTime()) - time_lost; }

}  // namespace engine
