/*
 * Taps the character's zones and plays a clip into a simulated microphone, then reads his pose,
 * the current sound, the published messages and whether recording is on. Both fixtures are one
 * base class under two names. Tests launch the game first and then alternate input with waits,
 * because moves, cut scenes and speech take time to finish.
 */
#include "character/character_test.h"
#include "character/explosion_handler.h"
#include "character/needs/clean_handler.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/voice_repeater.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "framework/game_config.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

using engine::Microphone;
using Touch = CharacterTest;
using Voice = CharacterTest;

TEST_F(Touch, EachZoneHasItsOwnMoveAndSoundAndFillsPlay) {
  Launch();
  const struct {
    const char *zone, *sound;
    // How many experience refreshes the whole move publishes, counted from the clearing just
    // before the tap.
    std::size_t fills;
  } cases[] = {{"Laugh", "Laugh", 6},    {"GetHit", "Punch", 1},  {"LeftLeg", "Ouch1", 6},
               {"RightLeg", "Ouch2", 6}, {"LeftHand", "Dont", 6}, {"RightHand", "Flex", 1}};
  for (const auto& [zone, sound, fills] : cases) {
    SCOPED_TRACE(zone);
    published.clear();
    pilot::Tap(zone);
    EXPECT_EQ(Pose(), zone);
    EXPECT_EQ(SoundManager::instance->CurrentClipName, sound);
    EXPECT_FALSE(Microphone::IsRecording());
    ASSERT_TRUE(RunUntil([&] { return Pose() == "Idle" && !published[Messages::AppXPRefresh].empty(); }, 15));
    EXPECT_EQ(published[Messages::AppXPRefresh].size(), fills);
    EXPECT_TRUE(Boy().IsListenerOn);
  }
}

TEST_F(Touch, TheThirdHitKnocksHimOver) {
  Launch();
  for (int hit = 1; hit <= 3; ++hit) {
    // Checked before each tap, so it also proves that the first and second hits start no scene.
    EXPECT_FALSE(CutSceneManager::instance->IsPlaying());
    pilot::Tap("GetHit");
    pilot::Wait(1.8);
  }
  EXPECT_TRUE(CutSceneManager::instance->IsPlaying());
  EXPECT_THAT(achievements, testing::ElementsAre(GameConfig::AchievementsAllFallDownId()));

  ASSERT_TRUE(RunUntil([] { return Pose() == "Idle" && !CutSceneManager::instance->IsPlaying(); }));
  pilot::Tap("GetHit");
  pilot::Wait(1.8);
  EXPECT_FALSE(CutSceneManager::instance->IsPlaying()) << "the count begins again";
}

TEST_F(Touch, TheRoomDecidesWhichZonesAnswer) {
  Launch();
  GoTo(RoomNames::Washroom);
  pilot::Tap("Laugh");
  EXPECT_NE(Pose(), "Laugh");
  pilot::Tap("GetHit");
  EXPECT_EQ(Pose(), "GetHit");

  GoTo(RoomNames::Rain);
  CutSceneManager::instance->StopCutScene();
  pilot::Wait(1);
  // Read before the tap, because the jump in the rain must leave experience unchanged.
  const int experience = PlayerProfile::PlayerXP();
  pilot::Tap("LeftLeg");
  EXPECT_EQ(Pose(), "RainJump");
  pilot::Wait(2.5);
  EXPECT_NEAR(CleanHandler::Instance->CleanPercentage, 0.86f, 1e-4);
  EXPECT_EQ(PlayerProfile::PlayerXP(), experience);
}

TEST_F(Touch, AnExplosionMakesHimSootyButNotDirty) {
  Launch();
  engine::Object& explosion = engine::Scene::World().AddChild("Explosion");
  explosion.Add<ExplosionHandler>();
  RunFrames();
  EXPECT_EQ(Wearing("skin"), "dirty");
  // The soot is only a skin that he wears while the explosion is visible; his own state stays
  // clean throughout.
  EXPECT_FALSE(Boy().IsDirty);
  explosion.Hide();
  EXPECT_EQ(Wearing("skin"), "clean");
}

TEST_F(Voice, HeListensThenSaysItBackHigherWithHisMouthMoving) {
  Launch();
  pilot::Wait(2);
  ASSERT_TRUE(Microphone::IsRecording());
  EXPECT_EQ(Pose(), "Idle") << "silence does nothing";

  Microphone::Simulate(engine::AudioClip::Load("Teeth"));
  ASSERT_TRUE(RunUntil([] { return Pose() == "Listening"; }, 2));
  ASSERT_TRUE(RunUntil([] { return Boy().m_voiceRepeat->IsTalking(); }, 6));
  EXPECT_GT(Boy().m_voiceRepeat->Source().pitch, 1.2f);
  std::map<std::string, int> mouths;
  // The comma operator tallies the current mouth picture on each poll and then yields whether he
  // has stopped talking. The size of the map is thus the number of different pictures seen.
  ASSERT_TRUE(RunUntil([&] { return ++mouths[Boy().animator->GetRig().BonePicture("mouth")], !Boy().isTalking; }, 6));
  EXPECT_GE(mouths.size(), 3u);
  EXPECT_TRUE(RunUntil([] { return Pose() == "Idle" && Microphone::IsRecording(); }, 4));
}

TEST_F(Voice, TheMicrophoneIsOpenOnlyWhileHeMayListen) {
  Launch();
  const auto recordsAfter = [](const std::function<void()>& change) {
    change();
    RunFrames(30);
    return Microphone::IsRecording();
  };
  EXPECT_FALSE(recordsAfter([] { Boy().Mute(true); }));
  EXPECT_TRUE(recordsAfter([] { Boy().Mute(false); }));
  EXPECT_FALSE(recordsAfter([] { CutSceneManager::instance->PlayCutScene(CutSceneType::Punched); }));
  EXPECT_TRUE(recordsAfter([] {
    // Muting him before the scene stops leaves the final unmute as the step that must open the
    // microphone again.
    Boy().Mute(true);
    CutSceneManager::instance->StopCutScene();
    Boy().Mute(false);
  }));
  EXPECT_FALSE(recordsAfter([] { GoTo(RoomNames::Bedroom); }));
  EXPECT_TRUE(recordsAfter([] { GoTo(RoomNames::Default); }));
  engine::FrameLoop::Pause();
  // Read directly, since the helper would run frames while the loop is paused.
  EXPECT_FALSE(Microphone::IsRecording());
  EXPECT_TRUE(recordsAfter(engine::FrameLoop::Resume));
}

}  // namespace
}  // namespace tollimo
