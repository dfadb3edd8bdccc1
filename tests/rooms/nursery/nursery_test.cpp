/*
 * Checks the nursery's music box, lessons and counting card, and that he keeps his hands off the
 * pictures while idle. Rhymes and lessons run as cut scenes, so tests start one by a tap, a
 * suggestion or a direct call and then use Stop to learn what was playing and clear the way for
 * the next. The counting card is shown and hidden by the lesson itself, and each showing moves its
 * count on by one. The last test samples his hands over half a minute, since their place depends
 * on the animation.
 */
#include "rooms/nursery/nursery.h"

#include <map>
#include <set>

#include "activities/counting/counting.h"
#include "character/main_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_data.h"
#include "engine/render/label.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/shell_test.h"

namespace tollimo {
namespace {

class NurseryTest : public ShellTest {
 protected:
  NurseryTest() { LaunchAtHome(); }

  static void Enter() {
    House().GoToNursery();
    pilot::Wait(0.5);
  }
  /// The id of what was playing, or nothing.
  static std::string Stop() {
    CutSceneManager& scenes = *CutSceneManager::instance;
    // Read before the scene is stopped, while the current scene is still the one that was playing.
    const std::string id = scenes.IsPlaying() ? scenes.CurrentPlayingCutScene->CutSceneId : "";
    scenes.StopCutScene();
    // Playing needs energy, so it is topped up here; otherwise a long loop of scenes could run out
    // and be refused.
    SetEnergy(10);
    return id;
  }
};

TEST_F(NurseryTest, TheMusicBoxShowsItsNextRhymeAndComesRoundAgain) {
  Enter();
  // The ids jump from 303 to 308, and after 317 the box begins again at 301.
  for (const int number : {301, 302, 303, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 301}) {
    const std::string id = "IEP-" + std::to_string(number);
    // Compared before the tap: the icon announces the rhyme that comes next, not the one last
    // played.
    EXPECT_EQ(pilot::Picture("MusicBoxIconSprite"), pilot::Picture("Nursery/" + id));
    pilot::Tap("MusicBoxButton");
    EXPECT_TRUE(pilot::Visible("MusicNoteFX") && !pilot::Visible("MusicBoxIconSprite"));
    EXPECT_EQ(Stop(), id);
    EXPECT_FALSE(pilot::Visible("MusicNoteFX") || pilot::Visible("NuseryLabel"));
  }
  // IEP-301 stands at both ends of the list, so it has been played twice.
  EXPECT_EQ(PlayerProfile::GetItemUseCount("IEP-301"), 2);
}

TEST_F(NurseryTest, ASuggestedLessonIsWhicheverComesNext) {
  Enter();
  // The lesson asked for doesn't matter: IEP-306 brings the first, IEP-304, and asking for IEP-304
  // then brings IEP-305. IEP-303 is played as asked, and IEP-308 is not played at all.
  for (const auto& [suggested, played] :
       {std::pair("IEP-306", "IEP-304"), {"IEP-304", "IEP-305"}, {"IEP-303", "IEP-303"}, {"IEP-308", ""}, {"", ""}}) {
    House().UseItem(suggested, "Nursery", "learn");
    EXPECT_EQ(Stop(), played) << suggested;
  }
}

TEST_F(NurseryTest, WithoutEnergyNothingPlaysOrCounts) {
  Enter();
  SetEnergy(0);
  Watch("//lowenergy/popup_shown");
  NurseryScene& nursery = *House().Nursery->Get<NurseryScene>();
  // The methods are called directly, so the refusal has to come from them and not from a button
  // that can't be tapped.
  nursery.StarButtonTapped();
  EXPECT_EQ(published["//lowenergy/popup_shown"], 1);
  nursery.LearnButtonTapped();
  nursery.MusicBoxButtonTapped();
  EXPECT_EQ(PlayerProfile::OtherRhymeCount() + PlayerProfile::LearnEngCount() + PlayerProfile::MusicBoxRhymeCount(), 0);
  EXPECT_EQ(Stop(), "");
}

TEST_F(NurseryTest, TheTutorialOffersOnlyTheStarAndTheMusicBoxForFree) {
  PlayerProfile::SetShouldShowTutorial(true);
  Enter();
  EXPECT_TRUE(pilot::CanTap("StarButton"));
  EXPECT_FALSE(pilot::Visible("SheepButton") || pilot::Visible("RhymeButton") || pilot::Visible("Nursery/LearnButton"));
  // A suggestion must not get round the tutorial's limits.
  House().UseItem("IEP-302", "Nursery", "nursery");
  EXPECT_EQ(Stop(), "");

  // Energy is taken away to show that the tutorial's rhyme costs none.
  SetEnergy(0);
  pilot::Tap("MusicBoxButton");
  EXPECT_EQ(PlayerProfile::MusicBoxRhymeCount(), 1);
  EXPECT_EQ(Stop(), "IEP-301");
}

TEST_F(NurseryTest, EachLessonCountsToFiveInItsOwnWordsAndFont) {
  Counting& card = *House().CountingObject->Get<Counting>();
  // Looked up by the scene that plays, so the test takes no order of lessons for granted.
  const std::map<CutSceneType, std::pair<std::string, engine::Font>> lessons = {
      {CutSceneType::CountingEnglish, {"one two three four five", engine::Font::Latin}},
      {CutSceneType::CountingHindi, {"एक दो तीन चार पाँच", engine::Font::Devanagari}},
      {CutSceneType::CountingFrench, {"un deux trois quatre cinq", engine::Font::Latin}},
      {CutSceneType::CountingItalian, {"uno due tre quattro cinque", engine::Font::Latin}},
  };
  Enter();
  std::set<CutSceneType> heard;
  for (std::size_t lesson = 0; lesson < lessons.size(); ++lesson) {
    // Counted in the middle of the previous lesson, which the button's own reset must undo.
    card.Count = 3;
    pilot::Tap("Nursery/LearnButton");
    ASSERT_TRUE(CutSceneManager::instance->IsPlaying());
    const CutSceneType type = CutSceneManager::instance->CurrentPlayingCutScene->m_cutSceneType;
    std::string words, digits;
    for (int shown = 0; shown < 5; ++shown) {
      // The texts must be read while the card is up. Waiting for it to go before the next round
      // keeps one showing from being read twice.
      ASSERT_TRUE(pilot::WaitUntil([&card] { return card.ActiveInHierarchy(); }, 4)) << shown;
      words += (shown ? " " : "") + card.NumberTextLabel->Text();
      digits += card.NumberLabel->Text();
      EXPECT_EQ(card.NumberTextLabel->font, lessons.at(type).second);
      ASSERT_TRUE(pilot::WaitUntil([&card] { return !card.ActiveInHierarchy(); }, 4));
    }
    EXPECT_EQ(words, lessons.at(type).first);
    EXPECT_EQ(digits, "12345");
    EXPECT_EQ(card.Count, 1) << "the next showing starts again at one";
    heard.insert(type);
    Stop();
  }
  // One tap per lesson has to reach every lesson; a repeated one would leave the set short.
  EXPECT_EQ(heard.size(), lessons.size());
}

TEST_F(NurseryTest, TheCardStandsStillOutsideALesson) {
  Counting& card = *House().CountingObject->Get<Counting>();
  // With no scene to tell it the language, showing and hiding the card must neither count nor
  // write a number.
  CutSceneManager::instance->CurrentPlayingCutScene = nullptr;
  card.object().Show();
  card.object().Hide();
  EXPECT_EQ(card.Count, 1);
  EXPECT_EQ(card.NumberLabel->Text(), "");
}

// Between rhymes, as he idles, his hands keep off the pictures in the cubbies beside him, which a child taps; a rhyme
// covers the cubbies with scenery of its own.
TEST_F(NurseryTest, AsHeIdlesHisHandsKeepOffTheCubbies) {
  Enter();
  const MainController& tollimo = *MainController::instance;
  const engine::Rig& rig = *tollimo.CharacterMesh->Get<engine::Rig>();
  // Measured once, before the sampling starts, so the check relies on the cubbies staying where
  // they are on the screen.
  std::vector<engine::Rect> cubbies;
  for (const char* id : {"IEP-311", "IEP-313", "IEP-314", "IEP-316"}) {
    // The picture, and about half a hand around it.
    cubbies.push_back(
        pilot::Find(std::string("Nursery/") + id)->ScreenRect(engine::Rect::Around({}, engine::Vec2(116))));
  }
  int idle = 0;
  for (int tenth = 0; tenth < 300; ++tenth) {
    pilot::Wait(0.1);
    if (tollimo.animator->State() != "Idle") continue;
    ++idle;
    for (const char* palm : {"palmL", "palmR"}) {
      // Bone positions are given in the rig's own coordinates; taking off its origin makes them
      // relative to the mesh, which ScreenPoint then places on the screen.
      const engine::Vec2 hand = tollimo.CharacterMesh->ScreenPoint(rig.BonePosition(palm) - rig.Data().origin);
      for (const engine::Rect& cubby : cubbies) EXPECT_FALSE(cubby.Contains(hand)) << palm << " at " << tenth;
    }
  }
  // Frames outside the idle state are skipped, so without this the test could pass having checked
  // nothing. More than 100 of the 300 samples must count.
  EXPECT_GT(idle, 100);
}

}  // namespace
}  // namespace tollimo
