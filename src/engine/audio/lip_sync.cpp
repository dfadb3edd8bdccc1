#include "engine/audio/lip_sync.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// A mouth that shuts more slowly than it opens follows syllables without trembling.
constexpr float kSecondsToOpen = 0.04f, kSecondsToShut = 0.09f;

}  // namespace

void LipSync::Stop() {
  _following = false;
  _openness = 0;
}

bool LipSync::IsSpeaking() const { return _following && source && source->IsPlaying(); }

void LipSync::OnFrame() {
  const float wanted = IsSpeaking() ? source->Level() : 0, elapsed = Clock::RealDeltaTime();
  _openness = std::clamp(wanted, _openness - elapsed / kSecondsToShut, _openness + elapsed / kSecondsToOpen);
}

}  // namespace engine
