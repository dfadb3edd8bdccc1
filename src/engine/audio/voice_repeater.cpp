#include "engine/audio/voice_repeater.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace engine {

VoiceRepeater::VoiceRepeater() : _source(object().AddChild("RepeatedVoice").Add<AudioSource>()) {}

VoiceRepeater::~VoiceRepeater() {
  if (_stage != Stage::Off) Microphone::Stop();
}

void VoiceRepeater::Start() {
  _wanted = true;
  Listen();
}

void VoiceRepeater::Stop() {
  _wanted = false;
  Interrupt();
}

void VoiceRepeater::OnFrame() {
  const bool finished_talking = _stage == Stage::Talking && !_source->IsPlaying();
  if (finished_talking || Audio::IsSilenced()) Interrupt();
  Listen();
  if (_stage == Stage::Waiting || _stage == Stage::Recording) Record();
}

void VoiceRepeater::Listen() {
  if (_stage != Stage::Off || !_wanted || !IsLive() || Audio::IsSilenced()) return;
  _stage = Stage::Waiting;
  Microphone::Start();
}

void VoiceRepeater::Record() {
  const std::vector<float> heard = Microphone::Take();
  // The microphone hears the speakers too, and would take a button's pop or a tune for the child.
  if (_stage == Stage::Waiting && AudioSource::IsAnyAudible()) return _detector.Reset();
  _detector.Hear(heard);
  if (_stage == Stage::Waiting) {
    if (_detector.GetState() == SpeechDetector::State::Waiting) return;
    _stage = Stage::Recording;
    _heard_at = Clock::RealTime();
    OnHeard();
    return;
  }
  if (_detector.GetState() == SpeechDetector::State::OnlyNoise) return Interrupt();
  // A microphone unplugged in mid-sentence never delivers the silence that ends it.
  const bool overdue = Clock::RealTime() - _heard_at > SpeechDetector::kLongestSpeech;
  if (overdue || _detector.GetState() == SpeechDetector::State::Done) Talk();
}

void VoiceRepeater::Talk() {
  _stage = Stage::Talking;
  Microphone::Stop();
  _source->pitch = pitch;
  // As a one-shot, the recording is let go the moment that it ends.
  _source->PlayOneShot(AudioClip::FromSamples("Recording", _detector.Speech(), Microphone::kSampleRate));
  _detector.Reset();
  OnTalkStarted();
}

void VoiceRepeater::Interrupt() {
  const Stage was = std::exchange(_stage, Stage::Off);
  if (was == Stage::Off) return;
  Microphone::Stop();
  _detector.Reset();
  if (_source) _source->Stop();
  if (was != Stage::Waiting) OnTalkEnded();
}

}  // namespace engine
