/*
 * Checks how long a source counts as playing, and what is heard of it, without any sound card. The
 * first fixture runs frames and watches the source's own state. The second adds a mixer and
 * renders one frame's worth of samples for each frame, so that the clock and the card move
 * together unless a test renders on its own. Tones of known length, pitch and peak let each
 * outcome be worked out beforehand.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/clip_reader.h"
#include "engine/audio/mixer.h"
#include "engine/audio/ogg_stream.h"
#include "engine/resources/resources.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "support/engine_test.h"
#include "tones.h"

namespace engine {
namespace {

using tones::Clip, tones::Hertz, tones::Peak, tones::Sine;

class AudioSourceTest : public EngineTest {
 protected:
  // Counts from the moment of the call, on the clock that goes on at a time scale of 0. If
  // RunUntil gives up first, that fails by itself, and the number returned is only how long was
  // waited.
  double SecondsUntilSilent() {
    const double start = Clock::RealTime();
    EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
    return Clock::RealTime() - start;
  }

  AudioSource& source = Scene::World().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsRealTimeWithNoDeviceMutedAndWithTheGameFrozen) {
  Clock::SetTimeScale(0);
  source.mute = true;
  source.clip = Clip(Sine(440, 1));
  // At these pitches the clip of one second should last 1, 0.5 and 2 seconds.
  for (const float pitch : {1.0f, 2.0f, 0.5f}) {
    source.pitch = pitch;
    source.Play();
    EXPECT_NEAR(SecondsUntilSilent(), 1 / pitch, 0.02);
  }
}

TEST_F(AudioSourceTest, ClearingLoopLetsThePassFinish) {
  source.clip = Clip(Sine(440, 1));
  source.loop = true;
  source.Play();
  RunFor(2.25);
  source.loop = false;
  // 2.25 seconds are two passes and a quarter of the third, which leaves three quarters to finish.
  EXPECT_NEAR(SecondsUntilSilent(), 0.75, 0.02);
}

TEST_F(AudioSourceTest, APauseHoldsThePlace) {
  source.PlayOneShot(Clip(Sine(440, 1)));
  RunFor(0.5);
  Audio::SetPaused(true);
  RunFor(3);
  EXPECT_TRUE(source.IsPlaying());
  Audio::SetPaused(false);
  EXPECT_NEAR(SecondsUntilSilent(), 0.5, 0.02);
}

TEST_F(AudioSourceTest, LevelFollowsTheClipThoughMuted) {
  auto samples = Sine(440, 0.5);
  // Zeros fill the second half of the second, so the level is read at 0.25 within the tone and at
  // 0.75 within the zeros. The tone peaks at 0.3, so a level above 0.9 is not its bare amplitude.
  samples.resize(tones::kRate);
  source.clip = Clip(samples);
  source.mute = true;
  source.Play();
  RunFor(0.25);
  EXPECT_GT(source.Level(), 0.9);
  RunFor(0.5);
  EXPECT_EQ(source.Level(), 0);
}

TEST_F(AudioSourceTest, WhatIsNotASoundPlaysNothing) {
  EXPECT_FALSE(AudioClip::Load("NoSuchSound"));
  EXPECT_FALSE(AudioClip::FromOgg("Junk", "OggS and then nothing of the kind"));
  // With looping on, a sound of no length must still not count as playing, though it could be
  // begun again without end.
  source.loop = true;
  source.Play();
  source.PlayOneShot(Clip({}));
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, EverySoundOfTheGameLoadsAndVoicesMatchTheirBands) {
  const auto names = Resources::Names("sounds", ".ogg");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto clip = AudioClip::Load(name);
    ASSERT_TRUE(clip) << name;
    // A name without a voice gives null here and is passed over.
    if (const auto voice = AudioClip::Load(name + "_Voice")) {
      EXPECT_EQ(voice->SampleCount(), clip->SampleCount()) << name;
    }
  }
}

class MixerTest : public AudioSourceTest {
 protected:
  /// What a sound card would play while the frames run.
  std::vector<float> Hear(double seconds) {
    constexpr size_t kPerFrame = Mixer::kSampleRate / 60;
    // Rounded to whole frames, so that 0.05 seconds are three of them.
    std::vector<float> heard(static_cast<size_t>(std::lround(seconds * 60)) * kPerFrame);
    for (size_t at = 0; at < heard.size(); at += kPerFrame) {
      // While the loop is paused no frame runs, yet samples are still asked for, since silence has
      // to be heard then too.
      if (!FrameLoop::IsPaused()) RunFrames();
      mixer.Render(std::span(heard).subspan(at, kPerFrame));
    }
    return heard;
  }
  /// The same, after any change of volume has settled.
  float PeakSoon() {
    Hear(0.05);
    return Peak(Hear(0.05));
  }

  // Moves on only when Render is called, so a test decides how far the card runs ahead of the
  // frames.
  Mixer mixer;
};

TEST_F(MixerTest, PitchIsThePlaybackRateWhateverTheClipsOwnRate) {
  source.clip = Clip(Sine(200, 5, 0.3f, 22050), 22050);
  source.Play();
  // Half a second at each pitch uses up 0.5, 0.75 and 1.5 seconds, 2.75 of the clip's 5, so it
  // does not run out.
  for (const float pitch : {1.0f, 1.5f, 3.0f}) {
    source.pitch = pitch;
    EXPECT_NEAR(Hertz(Hear(0.5)), 200 * pitch, 0.5);
  }
}

TEST_F(MixerTest, OneShotsOverlapPlayRestartsAndStopEndsAll) {
  // A constant value, so that overlapping sounds add up exactly, wherever each of them has got to.
  source.clip = Clip(std::vector(tones::kRate, 0.1f));
  source.Play();
  source.PlayOneShot(source.clip);
  source.PlayOneShot(source.clip, 0.5f);
  // Replaces the first Play and leaves the one-shots: 0.1 + 0.1 + 0.05 is 0.25, where a Play that
  // overlapped would make 0.35.
  source.Play();
  EXPECT_NEAR(PeakSoon(), 0.25, 1e-4);
  source.volume = 0.5f;
  EXPECT_NEAR(PeakSoon(), 0.125, 1e-4);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(PeakSoon(), 0);
}

TEST_F(MixerTest, EveryWayOfSilencingASourceDoes) {
  const std::pair<const char*, std::function<void(bool)>> ways[] = {
      {"mute", [&](bool on) { source.mute = on; }},
      {"video", [](bool on) { Audio::SetPaused(on); }},
      {"minimised", [](bool on) { on ? FrameLoop::Pause() : FrameLoop::Resume(); }},
  };
  source.clip = Clip(Sine(440, 0.25));
  source.loop = true;
  source.Play();
  for (const auto& [name, silence] : ways) {
    silence(true);
    EXPECT_EQ(PeakSoon(), 0) << name;
    silence(false);
    EXPECT_NEAR(PeakSoon(), 0.3, 0.01) << name;
  }
  source.Hide();
  EXPECT_EQ(PeakSoon(), 0);
}

TEST_F(MixerTest, ManyLoudSoundsStayWithinRange) {
  for (int i = 0; i < 10; ++i) source.PlayOneShot(Clip(Sine(440, 1, 0.8f)));
  // Ten tones in step add up to a peak of 8, which must come out loud but not beyond 1.
  EXPECT_THAT(PeakSoon(), testing::AllOf(testing::Gt(0.9f), testing::Le(1.0f)));
}

TEST(DecodedClipTest, HoldsEverySampleWithinAStepAndClipsWhatOvershoots) {
  ClipReader tone(Clip({1.2f, 1, 0.5f, -1, -1.2f}));
  const float step = 1 / AudioClip::kFullScale;
  for (const auto& [at, heard] : std::vector<std::pair<long, float>>{{0, 1}, {1, 1}, {2, 0.5f}, {3, -1}, {4, -1}}) {
    EXPECT_NEAR(tone.At(at), heard, step) << at;
  }

  // Over several of the blocks in which an effect is decoded, each sample where the file has it.
  const auto bytes = ReadFile(Resources::AssetPath("sounds/Bubbles.ogg"));
  ASSERT_TRUE(bytes);
  const auto clip = AudioClip::FromOgg("Bubbles", *bytes);
  ASSERT_TRUE(clip);
  ASSERT_LE(clip->Length(), 1) << "a short effect is decoded when it is loaded";
  OggStream stream(*bytes);
  std::vector<float> decoded(static_cast<size_t>(stream.SampleCount()));
  stream.Read(decoded);
  ASSERT_GT(decoded.size(), 3 * 4096u);
  ClipReader reader(clip);
  long far = 0;
  for (long i = 0; i < std::ssize(decoded); ++i) {
    // A decoded value may lie past 1, where the clip holds it cut off, so the same cut is made
    // before comparing.
    if (std::abs(reader.At(i) - std::clamp(decoded[i], -1.0f, 1.0f)) > step) ++far;
  }
  EXPECT_EQ(far, 0);
}

TEST_F(MixerTest, AStreamedLoopRepeatsSampleForSample) {
  source.clip = AudioClip::Load("ShowerLoop");
  ASSERT_TRUE(source.clip);
  source.loop = true;
  source.Play();
  // Hear rounds to whole frames, so the two passes line up only if the clip's length is a whole
  // number of frames.
  const auto first = Hear(source.clip->Length());
  EXPECT_GT(Peak(first), 0.05);
  EXPECT_TRUE(first == Hear(source.clip->Length()));
}

TEST_F(MixerTest, ALoopThatTheCardHasAlreadyBegunAgainStillEnds) {
  source.clip = Clip(Sine(440, 1));
  source.loop = true;
  source.Play();
  // Puts the card 0.1 seconds ahead of the frames. After the next 0.95 it is at 1.05, in the
  // second pass, while the source is still in its first.
  std::vector<float> ahead(tones::kRate / 10);
  mixer.Render(ahead);
  Hear(0.95);
  source.loop = false;
  // The card is now at 1.4. A second pass left to finish would sound until 2, and be heard below.
  Hear(0.35);
  EXPECT_EQ(PeakSoon(), 0);
}

}  // namespace
}  // namespace engine
