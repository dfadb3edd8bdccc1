#pragma once

#include <span>
#include <vector>

namespace engine {

/// Cuts one utterance out of what a microphone hears. It learns how noisy the room is, so that a fan is not speech,
/// and it lets a lone click or knock pass. Until speech begins it keeps only the last fraction of a second.
class SpeechDetector {
 public:
  static constexpr float kLongestSpeech = 8;

  /// OnlyNoise: what began like speech has gone on unchanged, as when a fan is switched on.
  enum class State { Waiting, Hearing, Done, OnlyNoise };

  /// Forgets all that it heard but the room's noise.
  void Reset();
  /// After Done or OnlyNoise, it takes nothing more until the next Reset.
  void Hear(std::span<const float> samples);
  State GetState() const { return _state; }
  /// The utterance so far, without the silence after it and at an even loudness.
  std::vector<float> Speech() const;

 private:
  void JudgeWindow();
  void Finish();

  State _state = State::Waiting;
  std::vector<float> _samples;
  size_t _speech_start = 0, _speech_end = 0;
  int _windows_heard = 0, _loud_run = 0;
  float _noise = 0.004f, _loudest = 0, _offset = 0;
};

}  // namespace engine
