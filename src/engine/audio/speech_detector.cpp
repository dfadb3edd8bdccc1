#include "engine/audio/speech_detector.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/microphone.h"

namespace engine {
namespace {

constexpr size_t Samples(double seconds) { return static_cast<size_t>(seconds * Microphone::kSampleRate + 0.5); }

constexpr size_t kWindow = Samples(0.02);
/// Listening mostly starts as one of the game's own sounds ends, and a wireless speaker plays that a third of a second
/// late.
constexpr int kDeafWindows = 20;
constexpr int kLoudWindowsToBegin = 5;
/// Kept around the speech, for the soft sounds that words begin and end with.
constexpr size_t kLeadIn = 12 * kWindow, kTail = Samples(0.15);
constexpr size_t kSilenceToEnd = Samples(0.6);
/// Long enough to even out a rumble, and short enough to show the dips between words.
constexpr size_t kSyllable = Samples(0.1);

// Levels are a window's root mean square.
constexpr float kQuietestSpeech = 0.015f, kSpeechOverNoise = 3, kLeastSwing = 2;
constexpr float kQuietestRoom = 0.002f, kNoiseRise = 1.012f;
constexpr float kPlaybackLevel = 0.2f, kMostGain = 8;

float LevelOf(std::span<const float> samples) {
  const float energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
  return std::sqrt(energy / static_cast<float>(samples.size()));
}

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
    if (_state == State::Done || _state == State::OnlyNoise) return;
    // Cheap microphones rest off zero, which would count as loudness.
    _offset += (sample - _offset) * 0.01f;
    _samples.push_back(sample - _offset);
    if (_samples.size() % kWindow == 0) JudgeWindow();
  }
}

void SpeechDetector::JudgeWindow() {
  const float level = LevelOf(std::span(_samples).last(kWindow));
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
    if (_samples.size() - _speech_end >= kSilenceToEnd || _samples.size() >= Samples(kLongestSpeech)) Finish();
  } else if (_loud_run >= kLoudWindowsToBegin) {
    _state = State::Hearing;
    _speech_start = _samples.size() - kLoudWindowsToBegin * kWindow;
  } else {
    if (!loud) _loudest = 0;
    if (_samples.size() > kLeadIn) _samples.erase(_samples.begin(), _samples.end() - kLeadIn);
  }
}

void SpeechDetector::Finish() {
  std::vector<float> levels;
  for (size_t start = _speech_start; start + kSyllable <= _samples.size(); start += kSyllable) {
    levels.push_back(LevelOf(std::span(_samples).subspan(start, kSyllable)));
  }
  // Even a held note is followed by quiet. A noise only seems to end, once the room's level has caught up with it.
  const auto [least, most] = std::minmax_element(levels.begin(), levels.end());
  const bool steady = *most < *least * kLeastSwing;
  if (steady) _noise = *least;
  _state = steady ? State::OnlyNoise : State::Done;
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
