#pragma once

#include "engine/audio/speech_detector.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;

/// Listens to the child, and says it back in a higher voice. What it records lives in memory until it has been said,
/// and is never stored or sent. It does not listen while it talks or the game sounds, nor while it is disabled, hidden
/// or paused. With no microphone it simply never hears anything.
class VoiceRepeater final : public Component {
 public:
  VoiceRepeater();
  ~VoiceRepeater() override;

  /// The child has begun to speak.
  Event<> OnHeard;
  Event<> OnTalkStarted;
  /// Exactly once after each OnHeard, also when the recording or the talking is cut short.
  Event<> OnTalkEnded;

  /// The playback rate: five semitones up.
  float pitch = 1.335f;

  /// Listens and repeats, again and again, until Stop.
  void Start();
  void Stop();
  bool IsStarted() const { return _wanted; }
  bool IsTalking() const { return _stage == Stage::Talking; }
  /// Its own source, for a LipSync to follow.
  AudioSource& Source() const { return *_source; }

 protected:
  void OnFrame() override;
  void OnHide() override { Interrupt(); }
  void OnPause() override { Interrupt(); }

 private:
  enum class Stage { Off, Waiting, Recording, Talking };

  void Listen();
  void Record();
  void Talk();
  void Interrupt();

  Handle<AudioSource> _source;
  SpeechDetector _detector;
  Stage _stage = Stage::Off;
  bool _wanted = false;
  double _heard_at = 0;
};

}  // namespace engine
