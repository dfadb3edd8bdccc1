/*
 * Feeds sounds to a microphone and follows the repeater through the words that its events add to
 * one string. The first tests simulate the microphone and run frames by hand, to see what is
 * repeated, what is let pass and what an interruption leaves behind. The last ones open a sound
 * device on files and wait for it in real time.
 */
#include "engine/audio/voice_repeater.h"

#include <cstring>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/lip_sync.h"
#include "engine/audio/microphone.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/sdl/sound_device.h"
#include "support/engine_test.h"
#include "tones.h"

namespace engine {
namespace {

using tones::Clip, tones::Sine;

class VoiceRepeaterTest : public EngineTest {
 protected:
  VoiceRepeaterTest() {
    repeater.OnHeard.Add([this] { events += "heard "; });
    repeater.OnTalkStarted.Add([this] { events += "talks "; });
    repeater.OnTalkEnded.Add([this] { events += "ended "; });
    repeater.Start();
    // Each test begins with a repeater that has already listened to half a second without a sound
    // from the test.
    RunFor(0.5);
  }
  // The handlers write to a member of this fixture, so the repeater is stopped while that member
  // still exists.
  ~VoiceRepeaterTest() override { repeater.Stop(); }

  bool RunUntilTalking() {
    return RunUntil([&] { return repeater.IsTalking(); }, 10);
  }

  // Holds the order and the number of events: one sentence repeated once is "heard talks ended ",
  // and a second repeat would make it longer.
  std::string events;
  VoiceRepeater& repeater = Scene::World().AddChild("Parrot").Add<VoiceRepeater>();
};

TEST_F(VoiceRepeaterTest, RepeatsEachSentenceOnceWithAMovingMouth) {
  auto& lips = repeater.object().Add<LipSync>();
  lips.source = repeater.Source();
  repeater.OnTalkStarted.Add(&lips, &LipSync::Play);
  for (const char* sentence : {"Tollimo", "Teeth"}) {
    events.clear();
    Microphone::Simulate(AudioClip::Load(sentence));
    ASSERT_TRUE(RunUntilTalking());
    EXPECT_FALSE(Microphone::IsRecording()) << "it would hear itself";
    EXPECT_TRUE(RunUntil([&] { return lips.IsSpeaking() && lips.Openness() > 0.6f; }, 1));
    // Long enough for the talk to end, and for a repeat of the repeat to show in the events.
    RunFor(3);
    EXPECT_EQ(events, "heard talks ended ");
    EXPECT_EQ(lips.Openness(), 0);
  }
}

TEST_F(VoiceRepeaterTest, WhatIsNotSpeechIsLetPass) {
  // Too quiet, too short, or large in value but without any movement: none of them may even count
  // as heard. The events are not cleared between them, since they must stay empty.
  const std::pair<const char*, std::vector<float>> noises[] = {
      {"silence", {}},
      {"a faint hum", Sine(100, 2, 0.01f)},
      {"a knock", Sine(300, 0.03, 0.9f)},
      {"a microphone that rests off zero", std::vector(2 * tones::kRate, 0.2f)},
  };
  for (const auto& [name, samples] : noises) {
    Microphone::Simulate(Clip(samples));
    RunFor(3);
    EXPECT_EQ(events, "") << name;
  }
}

TEST_F(VoiceRepeaterTest, ANoiseThatStartsAndGoesOnIsNeverRepeated) {
  for (const float loudness : {0.05f, 0.9f}) {
    events.clear();
    Microphone::Simulate(Clip(Sine(200, 40, loudness)));
    // The tone lasts 40 seconds and so is still going on here. It was heard once and given up
    // without a talk, and its going on must not count as heard again.
    RunFor(30);
    EXPECT_EQ(events, "heard ended ") << loudness;
  }
}

TEST_F(VoiceRepeaterTest, EndlessChatterIsCutOffAndRepeated) {
  std::vector<float> chatter;
  // Each word is 0.3 seconds of tone and 0.2 of silence, so the chatter lasts 30. RunUntilTalking
  // waits for 10, so the talk must begin while the chatter is still going on.
  for (int word = 0; word < 60; ++word) {
    const auto word_sound = Sine(200, 0.3);
    chatter.insert(chatter.end(), word_sound.begin(), word_sound.end());
    chatter.resize(chatter.size() + tones::kRate / 5);
  }
  Microphone::Simulate(Clip(chatter));
  EXPECT_TRUE(RunUntilTalking());
}

TEST_F(VoiceRepeaterTest, TheGamesOwnSoundIsNotRepeatedEvenFromALateSpeaker) {
  auto& speaker = Scene::World().AddChild("Speaker").Add<AudioSource>();
  const auto sound = Clip(Sine(300, 1));
  // Unmuted comes first, as it leaves the events empty for the second round. Once muted, the game
  // cannot be what the microphone hears, so the same sound is repeated.
  for (const bool muted : {false, true}) {
    speaker.mute = muted;
    speaker.PlayOneShot(sound);
    // The microphone hears the sound from 0.35 to 1.35 seconds, though the source ends at 1, so
    // its last part arrives when the game is already silent.
    RunFor(0.35);
    Microphone::Simulate(sound);
    RunFor(4);
    EXPECT_EQ(events, muted ? "heard talks ended " : "");
  }
}

TEST_F(VoiceRepeaterTest, EveryInterruptionEndsTheTalkAndReleasesTheMicrophone) {
  const std::pair<const char*, std::function<void(bool)>> interruptions[] = {
      {"stopped", [&](bool on) { on ? repeater.Stop() : repeater.Start(); }},
      {"disabled", [&](bool on) { repeater.SetEnabled(!on); }},
      {"video", [](bool on) { Audio::SetPaused(on); }},
      {"minimised", [](bool on) { on ? FrameLoop::Pause() : FrameLoop::Resume(); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    for (const std::string reached : {"heard ", "heard talks "}) {
      // The brackets make a string first; without them two plain character pointers would be
      // added, which does not compile.
      SCOPED_TRACE(name + (" after " + reached));
      events.clear();
      Microphone::Simulate(Clip(Sine(200, 0.5)));
      ASSERT_TRUE(RunUntil([&] { return events == reached; }, 5));
      interrupt(true);
      RunFor(2);
      EXPECT_EQ(events, reached + "ended ");
      EXPECT_FALSE(Microphone::IsRecording() || repeater.Source().IsPlaying());
      // Undone before the next round, which needs a repeater that listens again.
      interrupt(false);
      RunFor(0.5);
    }
  }
}

/// SDL's disk driver stands in for the hardware: one file is the microphone, and another the speaker.
class SoundDeviceTest : public VoiceRepeaterTest {
 protected:
  // SDL reads these when the sound is opened, so they are set before a test makes its SoundDevice.
  SoundDeviceTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", microphone.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
  }

  std::vector<float> Played() const {
    // No file yet counts as nothing played. The bytes are taken as bare floats, and a last one
    // that is only partly written is dropped.
    const std::string bytes = ReadFile(speaker).value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

  const std::filesystem::path microphone = DataFolder() / "microphone.raw", speaker = DataFolder() / "speaker.raw";
};

TEST_F(SoundDeviceTest, SilenceDoesNothingAndSpeechComesBackHigher) {
  std::vector<float> said(tones::kRate);
  const auto speech = Sine(300, 0.5);
  said.insert(said.end(), speech.begin(), speech.end());
  ASSERT_TRUE(ReplaceFile(microphone, {reinterpret_cast<const char*>(said.data()), said.size() * sizeof(float)}));
  {
    SoundDevice device;
    ASSERT_TRUE(AwaitReally([&] { return !events.empty(); }));
    // Up to the first event the speaker's file may hold nothing but zeros.
    EXPECT_EQ(tones::Peak(Played()), 0);
    ASSERT_TRUE(AwaitReally([&] { return events.ends_with("ended "); }));
  }
  // The device is closed by now, so the file is no longer being written to.
  EXPECT_EQ(events, "heard talks ended ");
  // 300 Hz were said, so the voice comes back at four thirds of its pitch.
  EXPECT_NEAR(tones::Hertz(Played()), 400, 5);
}

TEST_F(SoundDeviceTest, MissingHardwareIsOneLineInTheLog) {
  {
    SoundDevice without_microphone;
    // Asks for the microphone a second time. No file was written for it in this test, and the
    // second failure must not add a line to the log.
    repeater.Stop();
    repeater.Start();
    RunFor(1);
  }
  setenv("SDL_AUDIODRIVER", "none", 1);
  SoundDevice without_card;
  RunFor(1);
  // The expression has to match the whole log, so a repeated or additional line fails.
  EXPECT_THAT(LogText(), testing::MatchesRegex("No microphone[^\n]*\nNo sound card[^\n]*\n"));
  EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace engine
