#include "character/main_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/shell_test.h"
#include "ui/buttons/sound_button_script.h"

namespace tollimo {
namespace {

using testing::ElementsAre;

/// Notes the meals and the finishes in the order they come.
class Witness final : public MessageHandler {
 public:
  std::vector<std::string> seen;

  void HandleMessage(GameMessage message) override {
    seen.push_back(message.GameElementId.value_or("") + " " + std::to_string(message.IntValue));
  }
};

class CutScenesTest : public ShellTest {
 protected:
  CutScenesTest() {
    LaunchAtHome();
    witness = engine::Scene::World().AddChild("Witness").Add<Witness>();
    MessageSubscriberController::Attach(*witness, {GameMessageType::FEED});
    Scenes().OnCutSceneFinished.Add(this, [this] { witness->seen.push_back("finished"); });
    RunFrames();
  }
  static CutSceneManager& Scenes() { return *CutSceneManager::instance; }
  static void Drink(int meter) {
    Scenes().PlayCutScene(CutSceneType::Milk, meter, 0, GameMessageType::FEED, "IGF-001");
  }

  engine::Handle<Witness> witness;
};

TEST_F(CutScenesTest, AMealCountsOnceWhenItEndsAndASecondRequestIsDropped) {
  Drink(10);
  Drink(20);
  EXPECT_TRUE(witness->seen.empty());
  ASSERT_TRUE(RunUntil([] { return Scenes().CanPlayCutScene; }));
  Scenes().StopCutScene();
  EXPECT_THAT(witness->seen, ElementsAre("IGF-001 10", "finished"));
}

TEST_F(CutScenesTest, AMealCutShortStillCountsAndASceneWithoutAnItemSendsNothing) {
  Drink(10);
  House().GoToNursery();
  Scenes().PlayCutScene(CutSceneType::Milk, 10, 0, GameMessageType::FEED, "");
  Scenes().StopCutScene();
  EXPECT_THAT(witness->seen, ElementsAre("IGF-001 10", "finished", "finished"));
}

TEST_F(CutScenesTest, AnUnknownOrUnreadableSceneLeavesTheManagerFree) {
  engine::Object& holder = Scenes().object().AddChild("CutScene_Broken");
  auto& broken = holder.Add<PlayCutscene>();
  broken.CutSceneId = "Broken";
  broken.m_cutscene = holder.Add<engine::Timeline>("NoSuchFile", *MainController::instance->animator);
  Scenes().AllCutScenes.emplace_back(broken);

  ExpectErrors(3);
  Scenes().PlayCutScene(CutSceneType::TNT);
  Scenes().PlayCutScene("iep-301");
  Scenes().PlayCutScene("Broken");
  EXPECT_THAT(LogText(), testing::HasSubstr("NoSuchFile"));
  EXPECT_TRUE(Scenes().CanPlayCutScene);
  EXPECT_TRUE(witness->seen.empty());
  // The manager outlives this game when one process runs every test, and the tests after this play the game's own.
  Scenes().AllCutScenes.pop_back();
  holder.Destroy();
}

// A misspelt pose, sprite, sound or effect is logged as an error, which fails the test.
TEST_F(CutScenesTest, EverySceneOfTheGamePlaysToItsEnd) {
  for (const auto& scene : Scenes().AllCutScenes) {
    SCOPED_TRACE(scene->object().name);
    scene->Play();
    ASSERT_TRUE(scene->m_playing);
    for (const auto& sound : scene->m_cutscene->Sounds()) EXPECT_TRUE(sound.source->clip) << sound.name;
    scene->m_cutscene->Advance(scene->m_cutscene->Length());
    EXPECT_FALSE(scene->m_playing);
  }
}

TEST_F(CutScenesTest, ASceneObeysTheSoundSwitchWhileItPlays) {
  Drink(10);
  const auto source = Scenes().CurrentPlayingCutScene->audioSourceSet.at(0).audioSource.at(0);
  EXPECT_TRUE(source->clip);
  EXPECT_FALSE(source->mute);
  SoundButtonScript::SwitchSound(false);
  RunFrames();
  EXPECT_TRUE(source->mute);
}

TEST_F(CutScenesTest, AScenesWordsReadOverTheBubblesAndWhatPlaysInARoomStaysUnderItsButtons) {
  Scenes().PlayCutScene(CutSceneType::Football, 0, 0, GameMessageType::PLAY, "");
  ASSERT_TRUE(RunUntil([] { return pilot::Visible("cheer"); }, 8));
  // Hidden or not, under whichever root it is.
  const auto depth = [](const char* name, const char* within = "") {
    for (engine::Object* root : {&engine::Scene::World(), &engine::Scene::Stage(), &engine::Scene::Interface()}) {
      const auto place = *within ? root->Find(within) : root->Find(name);
      if (const auto found = place && *within ? place->Find(name) : place) return found->TotalDepth();
    }
    throw std::runtime_error(std::string("there is no ") + name);
  };
  for (const char* bubble : {"RewardBubble", "ThoughtBubble", "HUD"})
    EXPECT_GT(depth("cheer"), depth(bubble)) << bubble;
  EXPECT_LT(depth("cheer"), depth("ParentalGate"));
  // The goal stands in the room, behind the toys that can be tapped there.
  EXPECT_LT(depth("InTheRoom"), depth("Ipod"));
  EXPECT_LT(depth("InTheRoom"), depth("MoreSongButton"));
  // Things that drift upwards pass under the buttons that they drift across.
  EXPECT_LT(depth("SleepZZFX"), depth("CloseButton", "Bedroom"));
  EXPECT_LT(depth("ShowerBurst"), depth("Shower"));
  // The rain falls behind his umbrella.
  EXPECT_LT(depth("RainFX"), depth("Tollimo"));
}

}  // namespace
}  // namespace tollimo
