/*
 * Drives the launched game through its rooms and checks what a room change does to the background,
 * the buttons, the player's energy and counters, the running cutscene and the pictures read ahead.
 * The fixture's constructor has the game at home before a test's first line. Tests then either
 * call the scene manager directly or tap objects by name, and let game time pass with pilot::Wait
 * where a movement has to end. Much of the state they touch is reached through singletons and
 * static calls, so the order of steps within a test matters.
 */
#include <algorithm>

#include "character/main_controller.h"
#include "character/wardrobe_outfit.h"
#include "content/game_theme.h"
#include "content/rules/game_settings.h"
#include "content/travel_location.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_bus.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/shell_test.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

using enum RoomNames;

class RoomsTest : public ShellTest {
 protected:
  RoomsTest() { LaunchAtHome(); }
};

// The value 99 matches no named room and stands for the fallback: it gets the living room's
// picture, and the manager ends in Default rather than keeping the odd value. The column `via` is
// separate from the room itself, as Festival, NewYear and Holi all report LivingRoom.
TEST_F(RoomsTest, EachRoomHasItsBackgroundItsRowAndItsRulesForTollimo) {
  const struct {
    RoomNames room;
    const char *background, *via;
    bool row, listens, faceOnly, touchable;
  } cases[] = {
      {Kitchen, "Bg_Kitchen", "Kitchen", true, true, true, true},
      {Bedroom, "Bg_Bedroom", "Bedroom", true, false, false, false},
      {Wardrobe, "Bg_Wardrobe", "Wardrobe", false, false, false, false},
      {Nursery, "Bg_Nursery", "Nursery", true, true, false, true},
      {PlayGround, "Bg_PlayGround", "PlayGround", false, false, false, false},
      {Festival, "Bg_NightSky", "LivingRoom", false, false, false, true},
      {Xmas, "Bg_NightSky", "Xmas", false, false, false, false},
      {NewYear, "Bg_NightSky", "LivingRoom", false, false, false, false},
      {Holi, "Bg_LivingRoom_Holi", "LivingRoom", false, true, false, true},
      {static_cast<RoomNames>(99), "Bg_LivingRoom", "LivingRoom", true, true, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(ToString(each.room));
    // The cases follow each other in one running game with no return home between them, so a room
    // must also undo what the last one set. Kitchen turns faceOnly on, for instance, and Bedroom
    // has to turn it off.
    House().HandleSceneChange(each.room);
    EXPECT_EQ(House().BG->Picture(), each.background);
    EXPECT_EQ(House().ViaRoom(), each.via);
    EXPECT_EQ(House().CommonHUD->ActiveSelf(), each.row);
    EXPECT_EQ(House().TopHUD->ActiveSelf(), each.room != PlayGround);
    EXPECT_EQ(MainController::instance->CanListen, each.listens);
    EXPECT_EQ(MainController::instance->m_CanOnlyHitFace, each.faceOnly);
    EXPECT_EQ(MainController::instance->CanTouch, each.touchable);
    // The checks above come before any wait, so the picture and the flags must be set by the time
    // the call returns. The pause only separates one switch from the next.
    pilot::Wait(0.3);
  }
  EXPECT_EQ(House().CurrentRoom, Default);
  EXPECT_EQ(PlayerProfile::DiwaliCount(), 1);
  EXPECT_EQ(PlayerProfile::XmasCount(), 1);
}

// A raised button stands at y = 10 and a resting one at 0. The second switch comes 0.1 seconds
// after the first, so the Kitchen button has to come back down although its own rise was started
// only just before.
TEST_F(RoomsTest, OnlyTheLastRoomsButtonRisesHoweverQuickTheSwitches) {
  EXPECT_EQ(House().LivingroomButton->object().position.y, 10);
  House().HandleSceneChange(Kitchen);
  pilot::Wait(0.1);
  House().HandleSceneChange(Washroom);
  pilot::Wait(0.3);
  EXPECT_EQ(House().LivingroomButton->object().position.y, 0);
  EXPECT_EQ(House().KitchenButton->object().position.y, 0);
  EXPECT_EQ(House().WashroomButton->object().position.y, 10);
}

// Tapping the button of the room one is already in raises no event. After the Kitchen tap the
// Washroom handler is called with no wait between, and is ignored; 0.3 seconds later a tap counts
// again. Two switches out of four attempts are left.
TEST_F(RoomsTest, TheCurrentRoomsButtonAndAHastySecondTapSwitchNothing) {
  std::vector<RoomNames> switches;
  House().OnSceneChange.Add(this, [&](RoomNames room) { switches.push_back(room); });
  pilot::Tap("LivingroomButton");
  pilot::Tap("KitchenButton");
  House().RoomButtonTapped(House().WashroomButton->object());
  pilot::Wait(0.3);
  pilot::Tap("BedroomButton");
  EXPECT_THAT(switches, testing::ElementsAre(Kitchen, Bedroom));
}

TEST_F(RoomsTest, NamesOutsideTheTablesFallBackEachInItsOwnWay) {
  EXPECT_EQ(House().GetRoomNameForTutorialRoom("Festival"), Festival);
  // The lookup is case-sensitive, so "kitchen" misses just as the empty name does, and a miss
  // means Wardrobe here.
  for (const char* name : {"", "kitchen", "Holi"}) EXPECT_EQ(House().GetRoomNameForTutorialRoom(name), Wardrobe);
  EXPECT_EQ(House().GetButtonForRoom("Wardrobe"), House().WardRobeButton);
  // The two overloads differ in their fallback: Xmas given as text yields the living room's
  // button, but given as an enum value the wardrobe's. Changing a caller from one to the other
  // changes the result for such rooms.
  EXPECT_EQ(House().GetButtonForRoom("Xmas"), House().LivingroomButton);
  EXPECT_EQ(House().GetButtonForRoom(Xmas), House().WardRobeButton);

  House().GoToRoom("NewYear");
  EXPECT_EQ(House().CurrentRoom, NewYear);
  // Unlike HandleSceneChange(Holi), which has a picture of its own, going there by name ends in
  // the default room. The energy check after it shows that neither this nor the NewYear visit has
  // cost anything.
  House().GoToRoom("Holi");
  EXPECT_EQ(House().CurrentRoom, Default);
  EXPECT_EQ(PlayerProfile::Energy(), PlayerProfile::MaxEnergy());
  EXPECT_TRUE(pilot::Visible("TransitionScreen"));
  pilot::Wait(0.6);
  EXPECT_FALSE(House().TransitionScreen->ActiveSelf());
}

TEST_F(RoomsTest, AnEntryCostsItsEnergyOrDoesNotHappen) {
  // The setting holds the change to the energy, a negative number, so its sign is turned to get
  // the price: -15 would mean a cost of 15.
  const int cost = -GameSettingsManager::ConfigDetails()->BirthdayEnergy();
  SetEnergy(cost);
  House().BirthdayButtonTapped();
  EXPECT_EQ(House().CurrentRoom, Birthday);
  EXPECT_EQ(PlayerProfile::Energy(), 0);
  EXPECT_EQ(PlayerProfile::BirthdayDayCount(), 1);

  House().GoToLivingRoom();
  // One point too few is the boundary case. The exact price was accepted above and left 0; now the
  // room, the energy and the visit counter must all stay as they were, so a refusal may not take a
  // part of the price.
  SetEnergy(cost - 1);
  House().BirthdayButtonTapped();
  EXPECT_EQ(House().CurrentRoom, Default);
  EXPECT_EQ(PlayerProfile::Energy(), cost - 1);
  EXPECT_EQ(PlayerProfile::BirthdayDayCount(), 1);
}

TEST_F(RoomsTest, TheRainRoomCostsTwentyAndStartsItsSceneAndSong) {
  SetEnergy(25);
  House().GameItemTapped(Rain);
  EXPECT_EQ(PlayerProfile::Energy(), 5);
  ASSERT_TRUE(CutSceneManager::instance->IsPlaying());
  EXPECT_EQ(CutSceneManager::instance->CurrentPlayingCutScene->m_cutSceneType, CutSceneType::Rain);
  EXPECT_EQ(SoundManager::instance->CurrentSongName, SoundClips::RainRain);

  pilot::Wait(3);
  // Leaving the room has to end the scene and also put away the umbrella, which belongs to the
  // main character's controller and would otherwise stay in view at home.
  House().GoToLivingRoom();
  EXPECT_FALSE(CutSceneManager::instance->IsPlaying());
  EXPECT_FALSE(MainController::instance->Umbrella->ActiveSelf());
}

TEST_F(RoomsTest, ATripIsCountedAndTeachesTheLanguageOfThePlace) {
  House().GoToItem("IET-101", "Travel");
  EXPECT_EQ(House().BG->Picture(), "Bg_TajMahal");
  EXPECT_EQ(PlayerProfile::TajTravelCount(), 1);

  pilot::Tap("LearnButton");
  // Energy is noted after the first tap, which has paid for the lesson. The second tap must then
  // change neither the energy nor the lesson counter. The later comparison with the maximum proves
  // that something was really paid, without which the equality would show little.
  const int energy = PlayerProfile::Energy();
  pilot::Tap("LearnButton");
  ASSERT_TRUE(CutSceneManager::instance->IsPlaying());
  EXPECT_EQ(CutSceneManager::instance->CurrentPlayingCutScene->m_cutSceneType, CutSceneType::CountingHindi);
  EXPECT_EQ(PlayerProfile::LearnHinCount(), 1);
  EXPECT_LT(energy, PlayerProfile::MaxEnergy());
  EXPECT_EQ(PlayerProfile::Energy(), energy);
}

// Ids that match nothing are ignored without a room change, whether the item is visited or used,
// and no location is left set.
TEST_F(RoomsTest, AnUnknownItemLeadsNowhere) {
  House().GoToItem("IET-999", "Travel");
  House().GoToItem("IGC-999", "Wardrobe");
  House().UseItem("IGC-999", "Wardrobe", "");
  EXPECT_EQ(House().CurrentRoom, Default);
  EXPECT_FALSE(House().CurrentLocation);
}

TEST_F(RoomsTest, AThemeBorrowsTheRoomsThatItLacks) {
  AssetManager& assets = *AssetManager::instance;
  const auto royal = GameThemeManager::GetGameTheme("IET-003");
  EXPECT_EQ(assets.GetBackgroundForRoomAndTheme(Kitchen, royal)->BackgroundMaterial, "Bg_Kitchen");
  EXPECT_EQ(assets.GetBackgroundForRoomAndTheme(Wardrobe, royal)->BackgroundMaterial, "Bg_Wardrobe_Royal");
  EXPECT_EQ(assets.GetBackgroundForRoomAndTheme(Wardrobe, nullptr)->BackgroundMaterial, "Bg_Wardrobe");
  // A theme with no wardrobe of its own shows its main picture there.
  const auto cricket = GameThemeManager::GetGameTheme("IET-004");
  // Cutting the list to one entry leaves just the theme's first background, so the wardrobe lookup
  // has nothing of its own to find.
  assets.GetTheme("IET-004")->ThemeBackground.resize(1);
  EXPECT_EQ(assets.GetBackgroundForRoomAndTheme(Wardrobe, cricket)->BackgroundMaterial, "Bg_LivingRoom_Cricket");
  // Location codes are case-sensitive: "TJ" finds a background, "tj" gives null.
  EXPECT_FALSE(assets.GetBackgroundForLocation("tj"));

  PlayerProfile::SetCurrentThemeId("IET-003");
  House().LoadNewTheme();
  EXPECT_EQ(House().BG->Picture(), "Bg_LivingRoom_Royal");
  // An entry that exists but names no texture is a different case from a missing entry. The
  // theme's living room then shows the plain picture instead of an empty one.
  assets.GetBackgroundForTheme("IET-003")->BackgroundTexture.clear();
  House().SetThemeBG(royal);
  EXPECT_EQ(House().BG->Picture(), "Bg_LivingRoom");

  // On a trip the place's picture wins: reloading the theme, still the royal one, must not paint
  // the living room over it.
  House().GoToItem("IET-104", "Travel");
  House().LoadNewTheme();
  EXPECT_EQ(House().BG->Picture(), "Bg_Egypt");
}

TEST_F(RoomsTest, TheRegistryFindsOutfitsBoxesAndPlacesByTheirWholeName) {
  AssetManager& assets = *AssetManager::instance;
  ASSERT_FALSE(assets.AllWardRobeOutfits.empty());
  const auto outfit = assets.AllWardRobeOutfits.back();
  const std::string name = outfit->object().name;
  ASSERT_TRUE(name.starts_with("Outfit_"));
  // "Outfit_" is 7 characters long, so substr(7) turns "Outfit_ABC" into "ABC". The lookup takes
  // that remainder alone, and the full object name finds nothing.
  EXPECT_EQ(assets.GetOutfitForSuffix(name.substr(7)), outfit);
  EXPECT_FALSE(assets.GetOutfitForSuffix(name)) << "the suffix alone names it";
  EXPECT_EQ(assets.GetOutfit(outfit->wardRobeId), outfit);

  EXPECT_EQ(assets.GetBackgroundForLocation("TJ")->BackgroundTexture, "Bg_TajMahal");
  EXPECT_FALSE(assets.GetBackgroundForTheme("IET-999"));
  EXPECT_EQ(assets.GetBoxMaterialForSpinType("silver"), "MysteryBox_silver");
  EXPECT_EQ(assets.GetBoxMaterialForSpinType("IET-104"), "MysteryBox") << "a type without a skin gets the plain box";

  std::vector<std::string> trips;
  // Four calls are needed to see the repeat: the first three give different places and the fourth
  // starts again with the first.
  for (int turn = 0; turn < 4; ++turn) trips.push_back(assets.GetRandomLocation());
  EXPECT_THAT(trips, testing::ElementsAre("Egypt", "France", "Italy", "Egypt"));
}

// Index 0 is the beginning of the list and is the only place where starting costs energy. The
// first tap spends exactly what there is and the second one stops the list.
TEST_F(RoomsTest, APlaylistIsPaidForOnlyAtItsBeginningAndEndsWithTheRoom) {
  Watch(Messages::PlaylistStart);
  Watch(Messages::PlaylistStop);
  const int cost = -GameSettingsManager::ConfigDetails()->PlaylistEnergy();
  SetEnergy(cost);
  pilot::Tap("PlayListButton");
  EXPECT_EQ(PlayerProfile::Energy(), 0);
  EXPECT_TRUE(pilot::Visible("PlayListButton/StopSprite"));
  pilot::Tap("PlayListButton");
  EXPECT_TRUE(pilot::Visible("PlayListButton/PlaySprite"));

  // With energy at 0, a start from index 1 must still succeed, as resuming is free. Moving to the
  // kitchen then stops the list without a tap on its button.
  PlayerProfile::SetDancePlayListIndex(1);
  pilot::Tap("PlayListButton");
  EXPECT_TRUE(House().isPlayingList);
  pilot::Tap("KitchenButton");
  EXPECT_FALSE(House().isPlayingList);

  House().GoToLivingRoom();
  // Back at index 0 the price is due again and cannot be paid, so this tap publishes nothing. That
  // leaves two starts, from the first and third taps, and two stops, from the second tap and the
  // room change.
  PlayerProfile::SetDancePlayListIndex(0);
  pilot::Tap("PlayListButton");
  EXPECT_FALSE(House().isPlayingList);
  EXPECT_EQ(published[Messages::PlaylistStart], 2);
  EXPECT_EQ(published[Messages::PlaylistStop], 2);
}

TEST_F(RoomsTest, WhatARoomsButtonsOpenOverItIsReadAheadWhileItIsOpen) {
  // As in a browser, with room for everything.
  engine::PicturesAhead::Within(std::size_t{1} << 30);
  // Works through the waiting pictures in one go instead of a slice at a time. The bound of 100000
  // steps ends the loop even if the queue never empties.
  const auto readAhead = [] {
    for (int slice = 0; slice < 100000 && engine::PicturesAhead::Waiting() > 0; ++slice) engine::PicturesAhead::Step();
  };
  const auto boxes = engine::Texture::Named("Bg_MysteryBox");
  ASSERT_TRUE(boxes);

  // The living room's reward opens the mystery boxes over it.
  House().GoToRoom("Kitchen");
  // The game was already at home when the limit was raised, so the test leaves and comes back to
  // enter the living room under the new limit.
  House().GoToLivingRoom();
  ASSERT_TRUE(House().RewardButton->ActiveInHierarchy());
  readAhead();
  EXPECT_GT(boxes->BytesAhead(), 0u);
  // The queue and its limit are reached through static calls and do not belong to the fixture, so
  // the test clears both itself before the next one runs.
  engine::PicturesAhead::Expect({});
  engine::PicturesAhead::Within(0);
}

TEST_F(RoomsTest, WhereAPopupLeadsIsReadWhileItIsOpen) {
  engine::PicturesAhead::Within(std::size_t{1} << 30);
  const auto readAhead = [] {
    for (int slice = 0; slice < 100000 && engine::PicturesAhead::Waiting() > 0; ++slice) engine::PicturesAhead::Step();
  };
  // A picture that the room names and the art lacks is passed over.
  const auto read = [](const std::vector<std::shared_ptr<engine::Texture>>& pictures) {
    // A picture counts as read when its bytes are held or it is already uploaded. An empty list
    // counts as unread, since all_of would call it true and hide a room without pictures.
    return !pictures.empty() && std::all_of(pictures.begin(), pictures.end(), [](const auto& picture) {
      return !picture || picture->BytesAhead() > 0 || picture->IsUploaded();
    });
  };
  // The level-up panel's closing opens the party, which no row leads to.
  const auto party = House().PicturesOfRoom(Birthday);
  House().GoToRoom("Kitchen");
  readAhead();
  // This has to fail first: it shows that the kitchen alone does not read the party's pictures, so
  // the later success comes from the open panel.
  EXPECT_FALSE(read(party));
  MessageBus::Instance().SendMessage({.Type = GameMessageType::LEVEL_UPGRADE_POPUP_OPEN});
  pilot::Wait(0.5);
  ASSERT_TRUE(pilot::Visible("LevelUpPanel"));
  readAhead();
  EXPECT_TRUE(read(party));
  pilot::Tap("LevelUpPanel/CloseButton");
  pilot::Wait(1);
  EXPECT_EQ(House().CurrentRoom, Birthday);

  // The list of places opens each in a tap, over the whole window, and is the only way to one.
  House().GoToLivingRoom();
  const auto tajMahal = engine::Texture::Named("Bg_TajMahal");
  ASSERT_TRUE(tajMahal);
  readAhead();
  EXPECT_FALSE(read({tajMahal}));
  pilot::Tap("TravelButton");
  pilot::Wait(1);
  readAhead();
  EXPECT_TRUE(read({tajMahal}));
  // Closed, it reads them no longer.
  pilot::Tap("TravelPopup/CloseButton");
  pilot::Wait(1);
  // The bytes are asked for directly, because read() would also accept an uploaded picture and
  // could not show that they were let go.
  EXPECT_EQ(tajMahal->BytesAhead(), 0u);
  engine::PicturesAhead::Expect({});
  engine::PicturesAhead::Within(0);
}

TEST_F(RoomsTest, ARoomWithoutTheRowReadsAheadOnlyTheWayHomeAndTheRowsRoomsAreReadThere) {
  engine::PicturesAhead::Within(std::size_t{1} << 30);
  const auto readAhead = [] {
    for (int slice = 0; slice < 100000 && engine::PicturesAhead::Waiting() > 0; ++slice) engine::PicturesAhead::Step();
  };
  const auto kitchen = House().PicturesOfRoom(RoomNames::Kitchen);
  ASSERT_FALSE(kitchen.empty());
  const auto read = [&] { return kitchen.front()->BytesAhead() > 0 || kitchen.front()->IsUploaded(); };
  // Both festivals are visited before the living room. Once home has read the kitchen's picture,
  // its absence in a festival room could no longer be tested.
  for (const auto& [name, festival] : {std::pair("Birthday", Birthday), std::pair("NewYear", NewYear)}) {
    House().GoToRoom(name);
    ASSERT_EQ(House().CurrentRoom, festival);
    readAhead();
    EXPECT_FALSE(read()) << name;
  }
  House().GoToLivingRoom();
  readAhead();
  EXPECT_TRUE(read());
  engine::PicturesAhead::Expect({});
  engine::PicturesAhead::Within(0);
}

}  // namespace
}  // namespace tollimo
