/*
 * Runs the kitchen in which every food has a counted stock. A tap on a food eats a portion or,
 * with none left, opens the store. Purchases, level locks, paging and the washroom goods are
 * checked through the labels on screen, the preferences that hold the stock and the recorded bus
 * messages.
 */
#include "rooms/counted_kitchen/counted_kitchen.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "framework/storage/preferences.h"
#include "framework/util/documents.h"
#include "profile/player_profile.h"
#include "rooms/counted_kitchen/coin_store.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "support/bus_record.h"
#include "support/game_test.h"

namespace tollimo {
namespace {

using engine::Scene;
using testing::ElementsAre;

/// The counted kitchen by itself, with only Tollimo's rig and his cut-scenes for company.
class CountedKitchenTest : public GameTest {
 protected:
  CountedKitchenTest() {
    pilot::SkipFirstRun();
    Scene::Build([this] {
      auto& body = Scene::World().AddChild("Tollimo");
      // Meals are played as cut-scenes on his animator, so the body and rig have to exist before
      // the kitchen is shown.
      BuildCutScenes(Scene::World(), body.Add<engine::Animator>(body.Add<engine::Rig>("tollimo")));
      kitchen = BuildCountedKitchen(Scene::Interface());
      kitchen->Show();
    });
    pilot::Wait(1);
  }

  static void TapAndSettle(const std::string& name) {
    pilot::Tap(name);
    // A second lets panels and flying portions come to rest before anything is read.
    pilot::Wait(1);
  }

  engine::Handle<KitchenScene> kitchen;
};

TEST_F(CountedKitchenTest, APortionIsBoughtAndEaten) {
  const auto& meals = BusRecord::Of(GameMessageType::FEED);
  const auto& shortages = BusRecord::Of(GameMessageType::PURCHASE_POPUP_OPEN);
  // A biscuit costs 15 coins: 29 pay for one and leave 14, so the second purchase only reports a
  // shortage.
  PlayerProfile::SetCoins(29);
  EXPECT_EQ(pilot::Text("BiscuitButton/Count"), "+");
  TapAndSettle("BiscuitButton");

  pilot::Tap("1_IGF-002/BuyButton");
  // The food's own button counts the portion at once, the store's row only when it has landed.
  EXPECT_EQ(pilot::Text("BiscuitButton/Count"), "1");
  EXPECT_EQ(pilot::Text("1_IGF-002/Count"), "0") << "the portion is still in the air";
  pilot::Wait(1);
  EXPECT_EQ(pilot::Text("1_IGF-002/Count"), "1");
  EXPECT_FALSE(pilot::Find("Portion"));

  TapAndSettle("1_IGF-002/BuyButton");
  EXPECT_EQ(shortages.size(), 1u);
  EXPECT_EQ(PlayerProfile::Coins(), 14);
  // The stock is read from the file itself, which shows that it was written and not just kept in
  // memory.
  EXPECT_EQ(Util::DeSerializeJsonDocFromFile(DataFolder() / "preferences.json")["IGF-002"].AsInt(), 1);

  TapAndSettle("CoinStore/CloseButton");
  // The position is noted before the meal, because the button must be back there once the
  // cut-scene runs.
  const engine::Vec3 place = kitchen->BiscuitButton->position;
  TapAndSettle("BiscuitButton");
  EXPECT_EQ(CutSceneManager::instance->CurrentPlayingCutScene->m_cutSceneType, CutSceneType::Biscuit);
  EXPECT_EQ(kitchen->BiscuitButton->position, place);
  TapAndSettle("MilkButton");
  EXPECT_FALSE(pilot::Visible("CoinStore")) << "not during a meal";
  pilot::Wait(5);
  // The single meal is fed once, with 12, and the shown count returns to a plus sign.
  EXPECT_THAT(meals, ElementsAre(12));
  EXPECT_EQ(pilot::Text("BiscuitButton/Count"), "+");
}

TEST_F(CountedKitchenTest, AFoodIsLockedBelowItsLevelAndStaysOpenPastTheLastOne) {
  // A stock of 2 shows that the lock depends on the level alone: the tap eats nothing.
  Preferences::SetInt("IGF-006", 2);
  TapAndSettle("ChocolateBarButton");
  EXPECT_EQ(pilot::Text("ChocolateBarButton/Level"), "4");
  EXPECT_EQ(Preferences::GetInt("IGF-006"), 2);
  // There is no milk, so this tap opens the store, where a locked food shows its level instead of
  // a buy button.
  TapAndSettle("MilkButton");
  EXPECT_EQ(pilot::Text("3_IGF-004/Level"), "2");
  EXPECT_FALSE(pilot::Visible("3_IGF-004/BuyButton"));
  TapAndSettle("CoinStore/CloseButton");

  // Far more XP than the last level needs must still leave every food open, so the next tap eats
  // one of the two bars.
  PlayerProfile::SetPlayerXP(100'000'000);
  RunFrames();
  TapAndSettle("ChocolateBarButton");
  EXPECT_EQ(Preferences::GetInt("IGF-006"), 1);
}

TEST_F(CountedKitchenTest, PagesByArrowsAndByDragging) {
  EXPECT_FALSE(pilot::Visible("LeftArrow"));
  // Three steps lead from the first page to the last, where the right arrow disappears.
  for (int i = 0; i < 3; ++i) TapAndSettle("RightArrow");
  EXPECT_FALSE(pilot::Visible("RightArrow"));
  EXPECT_NEAR(kitchen->CakeButton->WorldPosition().x, 0, 0.01);

  // One long drag to the right goes back over several pages. The first page has index 1, not 0.
  pilot::Drag("DonutButton", {400, 0});
  pilot::Wait(2);
  EXPECT_EQ(kitchen->iCurrentItemIndex, 1);
  EXPECT_TRUE(pilot::Visible("RightArrow") && !pilot::Visible("LeftArrow"));
  EXPECT_NEAR(kitchen->BiscuitButton->WorldPosition().x, 0, 0.01);
}

TEST_F(CountedKitchenTest, TheHealthPageSellsBathItems) {
  StoreScene& store = *kitchen->m_StoreScene_Panel->Get<StoreScene>();
  std::vector<bool> reports;
  store.Show();
  // The store runs as a routine and reports through the callback. One purchase and one closing
  // give two reports, both true.
  store.StartRoutine(
      store.DisplayStoreScene([&](bool bought) { reports.push_back(bought); }, StoreScene::StoreType::WashroomStore));
  pilot::Wait(1);
  // The washroom store hides the kitchen's foods.
  EXPECT_FALSE(pilot::Visible("0_IGF-001"));
  TapAndSettle("7_IGF-008/BuyButton");
  TapAndSettle("CoinStore/CloseButton");
  EXPECT_EQ(Preferences::GetInt("IGF-008"), 1);
  EXPECT_THAT(reports, ElementsAre(true, true));
}

}  // namespace
}  // namespace tollimo
