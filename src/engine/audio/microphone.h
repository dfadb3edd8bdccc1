#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioClip;

/// What a real microphone must do for Microphone.
class MicrophoneDevice {
 public:
  virtual ~MicrophoneDevice() = default;
  virtual void SetRecording(bool recording) = 0;
  /// The mono samples, at Microphone::kSampleRate, recorded since the last call.
  virtual std::vector<float> Take() = 0;
};

/// The game's ear. It hears only between Start and Stop, and without a device it hears nothing.
class Microphone {
 public:
  static constexpr int kSampleRate = 44100;

  /// Null takes the device away again.
  static void Use(MicrophoneDevice* device);
  /// For tests and playthroughs: from now on the room is silent but for this clip, which is heard once, in the
  /// engine's time. Simulate(AudioClip::Load("Laugh")) is a child laughing.
  static void Simulate(std::shared_ptr<AudioClip> speech);

  static void Start();
  static void Stop();
  static bool IsRecording();
  /// What was heard since the last call.
  static std::vector<float> Take();
};

}  // namespace engine
