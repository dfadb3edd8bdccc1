#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/scene/handle.h"

namespace engine {

/// The real sound card and microphone, in use for as long as this lives. Where one is missing it says so once in the
/// log, and the game runs the same without it. The microphone is open only while the game has a use for it.
class SoundDevice final : public Tracked, private MicrophoneDevice {
 public:
  SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice() override;

 private:
  void SetRecording(bool recording) override;
  std::vector<float> Take() override;
  void CloseIdleMicrophone(double idle_seconds);

  std::optional<Mixer> _mixer;
  bool _initialised = false, _microphone_missing = false;
  std::uint32_t _speaker = 0, _microphone = 0;
  std::optional<double> _idle_since;
};

}  // namespace engine
