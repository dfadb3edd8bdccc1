/*
 * Checks the sound manager without the rest of the game: which effects and songs report their end,
 * and how menu music and songs share one audio source. The fixture turns both sound settings on,
 * builds the manager and records its four events as text in `heard`, so that tests can compare
 * their order.
 */
#include "shell/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/scene.h"
#include "profile/settings.h"
#include "shell/sound/particles.h"
#include "support/engine_test.h"

namespace tollimo {
namespace {

using engine::Scene;
using testing::ElementsAre;

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() {
    Settings::SetIsSoundFxOn(true);
    Settings::SetIsBackgroundMusicOn(true);
    Scene::Build([this] { sound = BuildSoundManager(Scene::World()); });
    Note(sound->OnClipFinishedPlaying, "effect over");
    Note(sound->OnSongStarted, "started");
    Note(sound->OnSongStopped, "stopped");
    Note(sound->OnSongFinished, "finished");
  }
  // Entries read as the clip's name and then the word given here, for example "Dance_3 stopped".
  void Note(engine::Event<const std::string&>& event, std::string what) {
    event.Add([this, what](const std::string& name) { heard.push_back(name + " " + what); });
  }
  float Length(const std::string& name) { return sound->GetAudioClipName(name)->Length(); }

  engine::Handle<SoundManager> sound;
  std::vector<std::string> heard;
};

TEST_F(SoundManagerTest, OfOverlappingEffectsOnlyTheLastReportsItsEndEvenWhenMuted) {
  sound->Mute(true);
  sound->PlaySound(SoundClips::Laugh);
  RunFor(0.1);
  // The trigger "LeftLeg" plays Ouch1, which takes over from Laugh. The unknown trigger after it
  // must not take over from Ouch1.
  SoundManager::PlayAudio("LeftLeg", 0);
  SoundManager::PlayAudio("NoSuchTrigger", 0);
  // Stops 0.05 seconds before Ouch1 ends, to show that nothing, Laugh included, has reported until
  // then.
  RunFor(Length(SoundClips::Ouch1) - 0.05);
  EXPECT_TRUE(heard.empty());
  RunFor(5);
  EXPECT_THAT(heard, ElementsAre("Ouch1 effect over"));
}

TEST_F(SoundManagerTest, ASongIsEitherStoppedOrFinished) {
  sound->PlayDanceSong(3);
  RunFor(1);
  sound->StopSound();
  // Runs on for the song's whole length, so a "finished" wrongly sent after the stop would show
  // up.
  RunFor(Length("Dance_3"));
  sound->PlayDanceSong(8);
  RunFor(Length("Dance_0") + 0.1);
  // The song has ended by itself, so this stop must add no "stopped" entry.
  sound->StopSound();
  EXPECT_THAT(heard, ElementsAre("Dance_3 started", "Dance_3 stopped", "Dance_0 started", "Dance_0 finished"));
}

TEST_F(SoundManagerTest, TheMenuMusicAndTheSongsLeaveTheirSharedSourceAsTheOtherNeedsIt) {
  engine::AudioSource& source = *sound->audiosource;
  sound->StartMenuMusic();
  sound->PlayDanceSong(0);
  EXPECT_EQ(source.volume, 1);

  sound->StartMenuMusic();
  EXPECT_EQ(source.clip->Name(), "MenuMusic");
  EXPECT_EQ(source.volume, 0.25f);
  sound->FadeBGMusic();
  // Halfway down, the volume is about half of 0.25. Once the fade has ended the source is silent
  // but back at volume 1, or the next song would start too quiet.
  RunFor(0.4);
  EXPECT_NEAR(source.volume, 0.125, 0.02);
  RunFor(0.5);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.volume, 1);

  sound->StartMenuMusic();
  RunFor(source.clip->Length() + 0.1);
  EXPECT_EQ(source.volume, 1) << "after the music has played to its end";

  Settings::SetIsBackgroundMusicOn(false);
  sound->StartMenuMusic();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundManagerTest, AClipPlayedAtAPlaceCleansUpAfterItself) {
  const auto source = sound->PlayClipAt(sound->GetAudioClipName(SoundClips::Duck), {}, 1.5f);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(Length(SoundClips::Duck) + 0.1);
  // The handle turns false when the source it refers to is gone, so this checks the removal
  // itself.
  EXPECT_FALSE(source);
}

TEST_F(SoundManagerTest, AnEffectSoundsItsParticlesAndHidesAfterItsDelay) {
  engine::Object& effect = Scene::Stage().AddChild("Effect");
  effect.Add<engine::ParticleEffect>("Sparkle");
  auto& source = effect.Add<engine::AudioSource>();
  effect.Add<ParticleSound>().OnBirthSound = sound->GetAudioClipName(SoundClips::Laugh);
  effect.Add<EffectDestroy>();
  RunFor(0.3);
  EXPECT_TRUE(source.IsPlaying());
  // By 0.8 seconds in all, the effect must be hidden.
  RunFor(0.5);
  EXPECT_FALSE(effect.ActiveSelf());
}

}  // namespace
}  // namespace tollimo
