#include "engine/audio/speech_detector.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/microphone.h"

namespace engine {
namespace {

constexpr size_t Samples(double seconds) { return static_cast<size_t>(seconds * Microphone::kSampleRate + 0.5); }

constexpr size_t kWindow = Samples(0.02);
/// Listening mostly starts as one of the game's own sounds ends, and the room still rings with that.
constexpr int kDeafWindows = 10;
constexpr int kLoudWindowsToBegin = 5;
/// Kept around the speech, for the soft sounds that words begin and end with.
constexpr size_t kLeadIn = 12 * kWindow, kTail = Samples(0.15);
constexpr size_t kSilenceToEnd = Samples(0.6);

// Levels are a window's root mean square.
constexpr float kQuietestSpeech = 0.015f, kSpeechOverNoise = 3;
constexpr float kQuietestRoom = 0.002f, kNoiseRise = 1.012f;
constexpr float kPlaybackLevel = 0.2f, kMostGain = 8;

}  // namespace

void SpeechDetector::Reset() {
  _state = State::Waiting;
  _samples.clear();
  _speech_end = 0;
  _windows_heard = _loud_run = 0;
  _loudest = 0;
}

void SpeechDetector::Hear(std::span<const float> samples) {
  for (const float sample : samples) {
    if (_state == State::Done) return;
    // Cheap microphones rest off zero, which would count as loudness.
    _offset += (sample - _offset) * 0.01f;
    _samples.push_back(sample - _offset);
    if (_samples.size() % kWindow == 0) JudgeWindow();
  }
}

void SpeechDetector::JudgeWindow() {
  const auto window = std::span(_samples).last(kWindow);
  const float level = std::sqrt(std::inner_product(window.begin(), window.end(), window.begin(), 0.0f) / kWindow);
  // The noise is the quietest recent level: speech keeps dipping back to it, and a steady hum does not.
  _noise = std::max(std::min(level, _noise * kNoiseRise), kQuietestRoom);
  if (_windows_heard < kDeafWindows) {
    ++_windows_heard;
    _samples.clear();
    return;
  }

  const bool loud = level > std::max(kQuietestSpeech, _noise * kSpeechOverNoise);
  _loud_run = loud ? _loud_run + 1 : 0;
  if (loud) {
    _speech_end = _samples.size();
    _loudest = std::max(_loudest, level);
  }

  if (_state == State::Hearing) {
    if (_samples.size() - _speech_end >= kSilenceToEnd || _samples.size() >= Samples(kLongestSpeech))
      _state = State::Done;
  } else if (_loud_run >= kLoudWindowsToBegin) {
    _state = State::Hearing;
  } else {
    if (!loud) _loudest = 0;
    if (_samples.size() > kLeadIn) _samples.erase(_samples.begin(), _samples.end() - kLeadIn);
  }
}

std::vector<float> SpeechDetector::Speech() const {
  if (_state == State::Waiting) return {};
  std::vector<float> speech = _samples;
  speech.resize(std::min(_speech_end + kTail, speech.size()));
  const float gain = std::min(kPlaybackLevel / _loudest, kMostGain);
  for (size_t i = 0; i < speech.size(); ++i) {
    const float fade = static_cast<float>(std::min({i, speech.size() - 1 - i, kWindow})) / kWindow;
    speech[i] *= gain * fade;
  }
  return speech;
}

}  // namespace engine
