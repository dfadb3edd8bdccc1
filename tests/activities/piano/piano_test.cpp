/*
 * Plays the piano and the xylophone through touches and songs, and checks what sounds, what lights
 * up and where the character's hands go. The fixture walks into the music room, and its helpers
 * find keys by name. Tests that cover both instruments run their body twice and tap the xylophone
 * button at the end of a pass to change over. Pitch is checked on the sources as well as in the
 * mixed sound. Songs are started by id or as a list of notes, and their ends are counted through
 * events.
 */
#include "activities/piano/piano.h"

#include <cmath>

#include "activities/piano/music_player.h"
#include "character/main_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_data.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/tones.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "profile/settings.h"
#include "rooms/music_room/music_room.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/shell_test.h"
#include "shell/sound/sound_clips.h"
#include "shell/sound/sound_manager.h"
#include "support/touch.h"

namespace tollimo {
namespace {

using engine::AudioSource;

class PianoTest : public ShellTest {
 protected:
  PianoTest() {
    LaunchAtHome();
    pilot::Tap("MusicRoomButton");
    pilot::Wait(1);
  }

  // Looked up afresh on each call, since the xylophone button changes the current instrument and a
  // kept reference would stay with the old one.
  static Piano& Instrument() { return *House().MusicRoom->Get<MusicRoomScene>()->CurrentInstrument; }
  static AudioSource& Source(const std::string& key) { return *pilot::Find(key)->Get<AudioSource>(); }
  static engine::Vec2 Front(const std::string& key) { return pilot::Find(key)->ScreenPoint({0, -30}); }
  /// How far the nearer of his hands, or of his sticks' heads, is from the middle of a key's top edge, in canvas units.
  static float Reach(const std::string& key) {
    const MainController& tollimo = *MainController::instance;
    const engine::Object& pressed = *pilot::Find(key);
    const engine::Vec2 top = pressed.ScreenPoint({0, pressed.Get<engine::Sprite>()->Bounds().max.y});
    std::vector<engine::Vec2> strikers;
    // The sticks count as soon as they are out, even when no note is being played.
    if (tollimo.isPlayingXylo || tollimo.LeftXyloStick->ActiveSelf()) {
      // The head of the stick is the ball at its far end.
      for (const auto& stick : {tollimo.LeftXyloStick, tollimo.RightXyloStick})
        strikers.push_back(stick->ScreenPoint({0, -88}));
    } else {
      const engine::Rig& rig = *pilot::Find("Tollimo")->GetInChildren<engine::Rig>();
      for (const char* palm : {"palmL", "palmR"}) {
        // Taking off the origin of the rig's data gives a point in the object's own space, which
        // ScreenPoint expects.
        strikers.push_back(rig.object().ScreenPoint(rig.BonePosition(palm) - rig.Data().origin));
      }
    }
    float nearest = INFINITY;
    for (const engine::Vec2 striker : strikers) nearest = std::min(nearest, glm::distance(striker, top));
    const engine::Rect canvas = engine::Scene::Interface().ScreenRect({{-288, -512}, {288, 512}});
    // Screen distances are scaled to the 576 units of the canvas: when it is 288 pixels wide, 20
    // pixels count as 40 units. The limits in the tests thus hold for different window sizes.
    return nearest * 576 / canvas.Size().x;
  }
  static bool IsLit(const std::string& key) {
    const engine::Button& button = *pilot::Find(key)->Get<engine::Button>();
    // Either match is enough, so a key that lights up by its colour alone is recognised too.
    return button.sprite->Picture() == button.hover.picture || button.sprite->GetColor() == button.hover.color;
  }
};

TEST_F(PianoTest, BothInstrumentsPlayInTuneUnderATapAndASlide) {
  for (const char* sample : {"PianoNote", "XylophoneNote"}) {
    for (const auto& [key, semitone] : {std::pair("KeyC", 0), {"KeyFS", 6}, {"KeyC2", 12}, {"KeyFS2", 18}}) {
      pilot::Tap(key);
      EXPECT_TRUE(Source(key).IsPlaying() && !IsLit(key)) << key;
      // A semitone multiplies the pitch by 2^(1/12): 6 of them give 1.4142, 12 give 2 and 18 give
      // 2.8284.
      EXPECT_NEAR(Source(key).pitch, std::exp2(semitone / 12.), 1e-4) << key;
      EXPECT_EQ(Source(key).clip->Name(), sample);
    }
    Instrument().StopPlaying();

    Press(Front("KeyD"));
    for (const char* key : {"KeyE", "KeyF", "KeyD"}) {
      // Stopped beforehand, so that a playing source proves a new strike and not the rest of an
      // old one.
      Source(key).Stop();
      Slide(Front(key));
      EXPECT_TRUE(Source(key).IsPlaying()) << key;
    }
    const MainController& tollimo = *MainController::instance;
    // For two bools, != means that exactly one of them is true.
    EXPECT_TRUE(tollimo.isPlayingPiano != tollimo.isPlayingXylo);
    Source("KeyD").Stop();
    // A second finger on the key that the first one holds must not strike it again.
    Press(Front("KeyD"), 1);
    EXPECT_FALSE(Source("KeyD").IsPlaying()) << "the key is held already";
    Lift(Front("KeyD"), 1);
    Lift(Front("KeyD"));
    // The character stops playing once both fingers are up.
    EXPECT_FALSE(tollimo.isPlayingPiano || tollimo.isPlayingXylo);
    pilot::Tap("XylophoneButton");
    pilot::Wait(0.5);
  }
}

TEST_F(PianoTest, WhatReachesTheSoundCardIsAtConcertPitch) {
  constexpr double kMiddleC = 261.63;
  for (const char* instrument : {"piano", "xylophone"}) {
    for (const auto& [key, semitone] : {std::pair("KeyC", 0), {"KeyFS", 6}, {"KeyA", 9}, {"KeyG2", 19}}) {
      engine::Mixer mixer;
      Press(Front(key));
      // A fifth of the sample rate makes 0.2 s of sound.
      std::vector<float> heard(engine::Mixer::kSampleRate / 5);
      mixer.Render(heard);
      Lift(Front(key));
      // In any octave, since a string's first overtone can be louder than its note.
      const double cents = 1200 * std::log2(tones::LoudestHertz(heard) / kMiddleC);
      // Whole octaves drop out: KeyFS should lie at 600 cents, and if its overtone is heard at
      // 1800, the difference of 1200 leaves 0. The tolerance of 10 cents is a tenth of a semitone.
      EXPECT_NEAR(std::remainder(cents - 100 * semitone, 1200), 0, 10) << key << " on the " << instrument;
    }
    pilot::Tap("XylophoneButton");
    pilot::Wait(0.5);
  }
}

TEST_F(PianoTest, ASongLightsItsKeysAndKeepsTheChildsFingersOff) {
  for (int instrument = 0; instrument < 2; ++instrument) {
    Instrument().PlaySong("IEP-201");
    for (const char* key : {"KeyC", "KeyE", "KeyG"}) {
      // The limit is per note, so the song has to keep its pace and not just reach these keys at
      // some time.
      ASSERT_TRUE(pilot::WaitUntil([&] { return IsLit(key); }, 0.32)) << key;
      EXPECT_TRUE(Source(key).IsPlaying());
    }
    // With the third note lit, the first two must have gone out again.
    EXPECT_FALSE(IsLit("KeyC") || IsLit("KeyE"));
    pilot::Tap("KeyG2");
    EXPECT_FALSE(Source("KeyG2").IsPlaying());

    // The effect disappears with the end of the song, and the same tap that was ignored before
    // then has to sound.
    ASSERT_TRUE(pilot::WaitUntil([] { return !pilot::Visible("PianoFX"); }, 60));
    pilot::Tap("KeyG2");
    EXPECT_TRUE(Source("KeyG2").IsPlaying());
    pilot::Tap("XylophoneButton");
  }
}

TEST_F(PianoTest, WithTheSoundOffEvenTheHighestNoteIsSilent) {
  const AudioSource& own = *Instrument().object().Get<AudioSource>();
  // The unknown name in front of F2 must not keep it from being played.
  Instrument().PlaySong({"nonsense", "F2", "X"}, 0.1f);
  pilot::Wait(0.25);
  EXPECT_TRUE(own.IsPlaying() && !IsLit("KeyF2"));
  // F2 lies 17 semitones above C, and 2^(17/12) is 2.6697.
  EXPECT_NEAR(own.pitch, 2.6697, 1e-3);

  // Changed while the instrument is in use, so the setting has to be obeyed without reopening the
  // room.
  Settings::SetIsSoundFxOn(false);
  Instrument().PlaySong({"C", "F2"}, 0.05f);
  pilot::Wait(0.1);
  pilot::Tap("KeyD");
  EXPECT_FALSE(own.IsPlaying() || Source("KeyC").IsPlaying() || Source("KeyD").IsPlaying());
}

TEST_F(PianoTest, AnUnknownSongEndsAtOnce) {
  int ends = 0;
  // Connected before the song starts, because the end is reported within the call itself.
  Instrument().OnSongFinished.Add(this, [&] { ++ends; });
  Instrument().PlaySong("IEP-999");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Instrument().isPlayingSong || pilot::Visible("PianoFX"));
}

TEST_F(PianoTest, ItsOwnCloseEndsTheSongAndTheSceneAtOnce) {
  Piano& piano = Instrument();
  int closed = 0;
  piano.OnClosed.Add(this, [&closed] { ++closed; });
  pilot::Tap("PlaySongButton");
  // A cutscene runs alongside the song, so that closing has two things to end.
  CutSceneManager::instance->PlayCutScene(CutSceneType::CountingEnglish);
  pilot::Wait(1);
  ASSERT_TRUE(piano.isPlayingSong && CutSceneManager::instance->IsPlaying());

  piano.CloseButtonTapped();
  // Checked without a wait in between: both must be over when the call returns.
  EXPECT_FALSE(piano.ActiveSelf() || CutSceneManager::instance->IsPlaying());
  EXPECT_EQ(closed, 1);
  // Looks through both sets of keys, because a leftover note could sound on either.
  const auto sounding = [&piano] {
    for (const auto& keys : {piano.Sounds1, piano.Sounds2}) {
      for (const auto& key : keys) {
        if (key->Get<AudioSource>()->IsPlaying()) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(pilot::WaitUntil(sounding, 5)) << "the rest of the song was dropped";
}

TEST_F(PianoTest, TheMusicPlayerPlaysOneSongAtATimeOnOneSource) {
  engine::Object& holder = engine::Scene::World().AddChild("Player");
  const auto& source = holder.Add<AudioSource>();
  auto& player = holder.Add<MusicPlayer>();
  int ends = 0;
  player.OnSongFinished.Add(this, [&] { ++ends; });

  player.PlaySong("IEP-202", SoundClips::Teleport);
  pilot::Wait(1);
  // Replaces the song that is still running. The dropped one reports no end, which is why the
  // count is 1 after both.
  player.PlaySong("IEP-201", SoundClips::Teleport);
  pilot::Wait(0.35);
  EXPECT_TRUE(source.IsPlaying());
  // After 0.35 s the second note is sounding, an E: 4 semitones above C, or a pitch of 1.2599.
  EXPECT_NEAR(source.pitch, std::exp2(4 / 12.), 1e-4);
  pilot::Wait(60);
  EXPECT_EQ(ends, 1);

  SoundManager::instance->Mute(true);
  EXPECT_TRUE(source.mute);
  player.PlaySong("IEP-999", SoundClips::Teleport);
  // An unknown song ends at once here too, even while muted.
  EXPECT_EQ(ends, 2);

  player.PlaySong("IEP-201", SoundClips::Teleport);
  pilot::Wait(1);
  // Disabling the player silences the source and drops the song without reporting an end, so the
  // count stays at 2 through the 40 s.
  player.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  pilot::Wait(40);
  EXPECT_EQ(ends, 2);
}

TEST_F(PianoTest, HisHandOrStickLandsOnTheKeyThatSounds) {
  for (int instrument = 0; instrument < 2; ++instrument) {
    for (const char* key : {"KeyC", "KeyFS", "KeyA", "KeyE2", "KeyG2"}) {
      Press(Front(key));
      // Gives the hand time to travel to the key; the wait after the lift lets it leave before the
      // next one.
      pilot::Wait(0.3);
      EXPECT_LT(Reach(key), 30) << key << " " << instrument;
      Lift(Front(key));
      pilot::Wait(0.3);
    }
    Instrument().PlaySong("IEP-201");
    for (const char* key : {"KeyC", "KeyE", "KeyG"}) {
      ASSERT_TRUE(pilot::WaitUntil([&] { return IsLit(key); }, 0.32)) << key;
      // A shorter wait than for a touch, because the song moves on to its next note soon.
      pilot::Wait(0.15);
      EXPECT_LT(Reach(key), 30) << key << " in a song, " << instrument;
    }
    // The song is cut off here, so that its remaining notes do not run into the change of
    // instrument.
    Instrument().StopPlaying();
    pilot::Tap("XylophoneButton");
    pilot::Wait(0.5);
  }
}

}  // namespace
}  // namespace tollimo
