/*
 * Checks how the living room dresses itself for a theme and how its toys, dances and television
 * respond. Theme tests write the profile and call ShowToys, while the others go through taps,
 * suggestions and room changes. Dances and toy scenes exclude each other, so several checks start
 * one and then try the other.
 */
#include "rooms/living_room/living_room.h"

#include "character/main_controller.h"
#include "engine/render/sprite.h"
#include "profile/player_profile.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "support/game_test.h"

namespace tollimo {
namespace {

class LivingRoomTest : public GameTest {
 protected:
  LivingRoomTest() { LaunchAtHome(); }

  static LivingRoomScene& Home() { return *GameSceneManager::Instance->LivingRoom->Get<LivingRoomScene>(); }
};

TEST_F(LivingRoomTest, TheThemeChoosesThePlayerAndTheToys) {
  for (const auto& [theme, player] : {std::pair("IET-004", "CricketSpeaker"), {"IET-003", "RoyalSpeaker"}}) {
    PlayerProfile::SetCurrentThemeId(theme);
    // The theme must be in the profile before this call, which dresses the room by it.
    Home().ShowToys();
    EXPECT_EQ(pilot::Picture("Ipod"), player);
  }

  // This theme has a speaker and toys of its own, so the usual player and ball must go, not merely
  // be joined by them.
  PlayerProfile::SetCurrentThemeId("IET-002");
  Home().ShowToys();
  EXPECT_TRUE(pilot::CanTap("MusicSpeaker") && pilot::CanTap("IEP-105") && pilot::CanTap("IEP-106"));
  EXPECT_FALSE(pilot::Visible("Ipod") || pilot::Visible("IEP-103"));

  // Coming back to the living room drops the theme for IET-001, and the usual player and toys
  // return with it.
  GameSceneManager::Instance->GoToLivingRoom();
  EXPECT_EQ(PlayerProfile::CurrentThemeId(), "IET-001");
  EXPECT_EQ(pilot::Picture("Ipod"), "Ipod");
  EXPECT_TRUE(pilot::Visible("IEP-103") && !pilot::Visible("IEP-105"));
}

TEST_F(LivingRoomTest, TheTelevisionLightsUpOnEachReturnBeforeItOffersTheVideo) {
  // The second visit shows that the screen starts dark again and doesn't stay lit from the first.
  for (int visit = 0; visit < 2; ++visit) {
    GameSceneManager::Instance->GoToRoom("Kitchen");
    pilot::Wait(0.5);
    GameSceneManager::Instance->GoToLivingRoom();
    // At 0.3 seconds the screen is still fading in and the icon is hidden; by 0.9 seconds the icon
    // must be there.
    pilot::Wait(0.3);
    EXPECT_FALSE(pilot::Visible("VideoButton/Icon"));
    EXPECT_LT(pilot::Find("VideoButton/TVSprite")->Get<engine::Sprite>()->GetColor().a, 1);
    pilot::Wait(0.6);
    EXPECT_TRUE(pilot::Visible("VideoButton/Icon"));
  }
}

TEST_F(LivingRoomTest, ASuggestionActsAsATapOnWhatIsInTheRoom) {
  CutSceneManager& scenes = *CutSceneManager::instance;
  // IEP-106 is a toy, but of another theme, and IGF-001 is a food. Neither is in the room, so
  // nothing may play.
  for (const char* absent : {"IEP-106", "IGF-001", ""}) Home().UseItem(absent, "sport");
  EXPECT_FALSE(scenes.IsPlaying());

  // Dancing comes first so that the football suggestion below has something to interrupt, music
  // notes included.
  Home().UseItem("", "dance");
  pilot::Wait(0.5);
  EXPECT_TRUE(MainController::instance->isDancing);

  Home().UseItem("IEP-107", "sport");
  EXPECT_FALSE(MainController::instance->isDancing || pilot::Visible("MusicNoteFX"));
  EXPECT_EQ(scenes.CurrentPlayingCutScene->m_cutSceneType, CutSceneType::Football);
  EXPECT_EQ(PlayerProfile::FootballCount(), 1);
}

TEST_F(LivingRoomTest, ThePlaylistRunsOnFromDanceToDanceAndKeepsTheToysWaiting) {
  pilot::Tap("PlayListButton");
  pilot::Wait(1);
  const int first = MainController::instance->playlistIndex;
  // A toy tapped during the playlist is refused, so its count stays at 0.
  pilot::Tap("IEP-103");
  EXPECT_EQ(PlayerProfile::FootballCount(), 0);

  // Outlasts the first dance. The index is compared with the one read at the start, so the test
  // doesn't depend on where the playlist began.
  pilot::Wait(22);
  EXPECT_EQ(MainController::instance->playlistIndex, first + 1);
  EXPECT_TRUE(pilot::Visible("MusicNoteFX"));
  // The same button that started the playlist ends it, in the middle of a dance.
  pilot::Tap("PlayListButton");
  EXPECT_FALSE(MainController::instance->isDancing || pilot::Visible("MusicNoteFX"));
}

}  // namespace
}  // namespace tollimo
