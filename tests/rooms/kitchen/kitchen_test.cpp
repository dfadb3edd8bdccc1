/*
 * Follows food from the shelf to the end of a meal: which foods can be reached, which taps are
 * accepted and what a meal leaves behind. The fixture launches at home with the feed bar low, so
 * that food is welcome unless a test fills the bar. A meal runs as a cut scene, so the cut scene
 * manager is asked whether he is eating. Tests that shape the shelf change the catalogue or the
 * profile before they enter the kitchen.
 */
#include "rooms/kitchen/kitchen.h"

#include "character/needs/feed_handler.h"
#include "content/daily_item.h"
#include "content/rules/actions.h"
#include "content/rules/ftue_steps.h"
#include "content/rules/game_settings.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "profile/player_profile.h"
#include "rooms/shelf/daily_use_item_script.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "support/bus_record.h"
#include "support/game_test.h"

namespace tollimo {
namespace {

using testing::ElementsAre;

class KitchenTest : public GameTest {
 protected:
  KitchenTest() {
    LaunchAtHome();
    SetFeed(0.1f);
  }

  // Moves the slider itself, then runs frames so that whatever follows it has caught up before the
  // next tap.
  static void SetFeed(float value) {
    FeedHandler::Instance->m_slider->Get<engine::Slider>()->SetValue(value);
    RunFrames();
  }
  static Kitchen& Enter() {
    GameSceneManager::Instance->HandleSceneChange(RoomNames::Kitchen);
    pilot::Wait(1);
    return *GameSceneManager::Instance->KitchenScene->Get<Kitchen>();
  }
  // Keeps the first foods and marks the rest so that they no longer count as food; their records
  // stay. The list is fetched once, before the loop, so the marking doesn't shift the indices.
  // With a count of 3, marking starts at index 3.
  static void KeepFoods(std::size_t count) {
    const auto foods = DailyItemManager::AllFoodItems();
    for (std::size_t i = count; i < foods.size(); ++i) foods[i]->Set("tp", "gone");
  }
  static bool IsEating() { return CutSceneManager::instance->IsPlaying(); }
  static void FinishMeal() {
    // A failed assertion here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(RunUntil([] { return !IsEating(); }));
  }
};

TEST_F(KitchenTest, EveryMealSoilsHimEvenOneThatIsCutShort) {
  const auto& soiled = BusRecord::Of(GameMessageType::CLEAN);
  const auto settings = GameSettingsManager::ConfigDetails()->GetRoomSettings("Kitchen");
  settings->Set("clean_add", -7);
  Enter().UseItem("IGF-001");
  // Nothing is published when the meal starts; the -7 arrives once it is over.
  EXPECT_THAT(soiled, ElementsAre());
  FinishMeal();

  // With its settings under another room's name, the kitchen finds none for itself and falls back
  // to -2.
  settings->Set("room", "Attic");
  pilot::Tap("IGF-002");
  // Leaving cuts the meal short, and it must soil him all the same.
  pilot::Tap("WashroomButton");
  EXPECT_THAT(soiled, ElementsAre(-7, -2));

  // Played straight through the manager after the kitchen was left, so the kitchen must not add a
  // third message.
  CutSceneManager::instance->PlayCutScene(CutSceneType::Milk, 5, 0, GameMessageType::FEED, "IGF-001");
  FinishMeal();
  EXPECT_EQ(soiled.size(), 2u) << "a meal outside the kitchen";
}

TEST_F(KitchenTest, AnUnknownFoodIsCakeAndAnUnlistedOneIsNotEaten) {
  // The feed action still lists the old id, so the shelf shows a food that no action knows, and a
  // tap on it starts nothing.
  DailyItemManager::GetDailyItem("IGF-001")->Set("id", "IGF-099");
  Enter();
  pilot::Tap("IGF-099");
  EXPECT_FALSE(IsEating());

  // Now the action lists the id too, so the food can be eaten. No scene belongs to it, which is
  // why the cake is played.
  ActionsManager::GetActionItem("feed", "IGF-001")->Set("ge", "IGF-099");
  pilot::Wait(0.5);  // In the middle of its slide.
  GameSceneManager::Instance->UseItem("IGF-099", "Kitchen", "food");
  ASSERT_TRUE(IsEating());
  EXPECT_EQ(CutSceneManager::instance->CurrentPlayingCutScene->m_cutSceneType, CutSceneType::Cake);
  FinishMeal();
  // The meal began while the shelf was still sliding in; the first cell must nevertheless end up
  // in its place.
  EXPECT_EQ(pilot::Find("Cells/0")->position.x, 0);
}

TEST_F(KitchenTest, TheNewBadgeGoesOnlyWithAnAcceptedTap) {
  PlayerProfile::AddToNewlyUnlockedItem("IGF-002");
  // A full bar refuses the food, and a refused tap must leave the badge alone. At 0.99 the same
  // tap is accepted.
  SetFeed(1);
  Enter();
  pilot::Tap("IGF-002");
  EXPECT_FALSE(IsEating());
  EXPECT_TRUE(pilot::Visible("IGF-002/NewBanner"));

  SetFeed(0.99f);
  pilot::Tap("IGF-002");
  EXPECT_TRUE(IsEating());
  EXPECT_FALSE(pilot::Visible("IGF-002/NewBanner"));
  EXPECT_FALSE(PlayerProfile::IsNewlyUnlocked("IGF-002"));
}

TEST_F(KitchenTest, ScrollsToASuggestedFood) {
  Kitchen& kitchen = Enter();
  kitchen.ScrollToItem("IGF-007");
  // Asked for before the first scroll has had time to run, so the later request must win. It ends
  // at the right edge, where the right arrow is hidden.
  kitchen.ScrollToItem("IGF-012");
  pilot::Wait(1);
  EXPECT_TRUE(pilot::CanTap("IGF-012"));
  EXPECT_FALSE(pilot::Visible("Kitchen/RightArrow"));
  pilot::Tap("Kitchen/LeftArrow");
  pilot::Wait(1);
  EXPECT_TRUE(pilot::CanTap("IGF-006"));
}

// The parameter is the number of foods kept. With 0 the loop over the foods checks nothing, which
// leaves the count and the hidden arrows to be tested.
class ShortShelfTest : public KitchenTest, public testing::WithParamInterface<int> {};

TEST_P(ShortShelfTest, ShowsAllItHasAndNoArrows) {
  KeepFoods(GetParam());
  const Kitchen& kitchen = Enter();
  ASSERT_EQ(std::ssize(kitchen.FoodObjects()), GetParam());
  for (const auto& food : kitchen.AllFoodItems) EXPECT_TRUE(pilot::CanTap(food->Id()));
  EXPECT_FALSE(pilot::Visible("Kitchen/LeftArrow") || pilot::Visible("Kitchen/RightArrow"));
}

INSTANTIATE_TEST_SUITE_P(Foods, ShortShelfTest, testing::Values(0, 1, 3));

TEST_F(KitchenTest, TheTutorialLocksTheShelfOnTheMilk) {
  PlayerProfile::SetShouldShowTutorial(true);
  FTUEStepManager::SetCurrentStepIndex(2);
  // The second pass enters the kitchen from the kitchen, and the lock must hold then too.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_FALSE(Enter().scrollView->Enabled());
    EXPECT_FALSE(pilot::Visible("Kitchen/RightArrow"));
  }
  EXPECT_TRUE(pilot::Visible("IGF-002/LockObject"));
  pilot::Tap("IGF-002");
  EXPECT_FALSE(IsEating());
  pilot::Tap("IGF-001");
  EXPECT_TRUE(IsEating());
}

}  // namespace
}  // namespace tollimo
