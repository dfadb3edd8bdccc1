/*
 * Drives a birthday cake and a Christmas tree, built on a stage of their own, and checks both what
 * they show and what reaches the player's use counts. Picks arrive as taps and drags on a strip's
 * buttons, as published messages, or as direct calls on the cake or tree. Showing an item and
 * counting it are separate steps: the counts are read after the cut, the done message or an
 * explicit update has committed them. Many of the changes are animated, so the tests wait before
 * they look.
 */
#include "activities/cake/cake_decoration.h"
#include "activities/christmas_tree/deco_tray.h"
#include "activities/christmas_tree/tree_decoration.h"
#include "content/decorations.h"
#include "engine/time/clock.h"
#include "profile/player_profile.h"
#include "rooms/trays/decoration.h"
#include "rooms/trays/tray_look.h"
#include "shell/shell_test.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Scene;
using testing::ElementsAre;

/// A cake, a tree and their trays in a small scene of their own, over the living room.
class TraysTest : public ShellTest {
 protected:
  TraysTest() {
    LaunchAtHome();
    // The three handles are filled while the scene is built, so a test starts with a fresh cake
    // and tree and needs no lookup by name.
    Scene::Build([this] {
      stage = look::Group(Scene::Interface(), "Stage", look::depth::kPanels);
      tree = BuildChristmasTree(*stage, {0, 100});
      cake = BuildBirthdayCake(*stage, {});
    });
  }

  /// Hidden.
  template <class Strip>
  Strip& Add() {
    auto& strip = look::TrayPlace(*stage, "Strip").template Add<Strip>();
    look::Dress(strip);
    return strip;
  }
  // Publishes the pick directly, so the cake can be tested with no strip or button in the scene.
  static void Pick(const char* id) {
    MessageBroker::Publish(Messages::BirthdayCakeRefresh, "item", CakeDecorationManager::GetCakeItemById(id));
  }

  engine::Handle<Object> stage;
  engine::Handle<BirthdayCake> cake;
  engine::Handle<ChristmasTree> tree;
};

TEST_F(TraysTest, EveryPieceGetsAButtonAndTheFirstTrayTakesTheRemainder) {
  // Each case is a number of pieces and the expected tray sizes at four to a tray. Ten pieces
  // leave a remainder of 2, which goes first: 2, 4, 4. Four pieces fill one tray exactly, with no
  // empty tray before it, and zero pieces give no tray at all.
  const std::pair<int, std::vector<int>> cases[] = {{0, {}}, {3, {3}}, {4, {4}}, {5, {1, 4}}, {10, {2, 4, 4}}};
  for (const auto& [count, expected] : cases) {
    auto& strip = Add<Decoration>();
    // The same item is repeated because only the number of pieces matters here.
    const Tray::Items pieces(static_cast<std::size_t>(count), CakeDecorationManager::CakeItems()[0]);
    // The second filling reuses the trays of the first.
    for (int visit = 0; visit < 2; ++visit) strip.PopulateTray("cake", pieces, 4);
    std::vector<int> sizes;
    // Counting the cells of each tray in order catches leftovers too: a second filling that added
    // trays instead of reusing them would make this list longer.
    for (const auto& tray : strip.dictTrays["cake"]) sizes.push_back(tray->Grid->CellCount());
    EXPECT_EQ(sizes, expected) << count;
  }
}

TEST_F(TraysTest, TheCakesOwnStripLeadsFromTheFirstPickToDone) {
  Watch(Messages::BirthdayDoneTap);
  auto& strip = Add<CakeDecoration>();
  strip.Cake = cake;
  // This pick is made before the strip is shown, to prove that showing it clears the cake: its
  // base is empty right afterwards.
  Pick("ICD-004");
  strip.Show();
  EXPECT_FALSE(cake->cake);
  pilot::Wait(1.5);
  // Nothing has been chosen since the strip was shown, so neither the sideways drag nor a tap on
  // the cake may move it on, and the index stays at 0.
  pilot::Drag("ICD-002", {-300, 0});
  MessageBroker::Publish(Messages::BirthdayCakeTap);
  pilot::Wait(1);
  EXPECT_EQ(strip.index, 0);

  // Once a base is chosen, the same kind of drag does move the strip.
  pilot::Tap("ICD-002");
  pilot::Drag("ICD-003", {-300, 0});
  pilot::Wait(1.5);
  EXPECT_GT(strip.index, 0);
  // The drag may have passed more than one tray, so the taps start from wherever it stopped. From
  // index 1, three taps are sent, and the last of them must publish the done message exactly once.
  for (int taps = strip.index; taps < 4; ++taps) MessageBroker::Publish(Messages::BirthdayCakeTap);
  EXPECT_EQ(published[Messages::BirthdayDoneTap], 1);

  // A hidden strip must no longer answer taps on the cake, so the count stays at 1.
  strip.Hide();
  MessageBroker::Publish(Messages::BirthdayCakeTap);
  EXPECT_EQ(published[Messages::BirthdayDoneTap], 1);
}

TEST_F(TraysTest, AnIcingPickedDuringThePipingIsCountedButNotShown) {
  cake->ResetCake();
  // The second icing arrives half a second into the first one's piping. The cake keeps the colour
  // of ICD-005, while the count goes to the latest pick, ICD-008.
  Pick("ICD-005");
  pilot::Wait(0.5);
  Pick("ICD-008");
  pilot::Wait(2);
  EXPECT_EQ(cake->FinalIcing->GetColor(), CakeDecorationManager::GetCakeItemById("ICD-005")->IcingColor());
  cake->UpdateItemCounts();
  EXPECT_EQ(PlayerProfile::GetItemUseCount("ICD-005"), 0);
  EXPECT_EQ(PlayerProfile::GetItemUseCount("ICD-008"), 1);
}

TEST_F(TraysTest, AResetEndsWhateverIsOnItsWayToTheCake) {
  // Everything is started at once and cut short after 0.2 seconds. The reset must cancel pending
  // steps as well as hide what is visible, or one of the parts would turn up during the three
  // seconds that follow.
  for (const char* id : {"ICD-005", "ICD-011", "ICD-017"}) Pick(id);
  cake->ShowCandles();
  pilot::Wait(0.2);
  cake->ResetCake();
  pilot::Wait(3);
  for (const char* part : {"FinalIcing", "PipingBag", "Sprinkle", "CenterPiece", "Candle"})
    EXPECT_FALSE(pilot::Visible(part)) << part;
  // The candle is hidden, but its flame, the first child, keeps its own active flag, so it is lit
  // when the candle is next shown.
  EXPECT_TRUE(cake->Candles[0]->object().Child(0)->ActiveSelf());
}

TEST_F(TraysTest, AToppingReplacesTheLastOrIsAddedBesideIt) {
  const Object& spot = *cake->PositionList[0];
  // Two picks leave one child at the spot, because a picked topping takes the place of the one
  // before.
  Pick("ICD-011");
  Pick("ICD-012");
  EXPECT_EQ(spot.Children().size(), 1);
  // AddSprinkle puts its topping beside the picked one. Calling it twice with the same picture
  // still gives two children, not three.
  for (int twice = 0; twice < 2; ++twice) cake->AddSprinkle("topping_candy");
  EXPECT_EQ(spot.Children().size(), 2);
  // Only the candy goes, and the topping that was picked before it stays.
  cake->RemoveLastSprinkle();
  ASSERT_EQ(spot.Children().size(), 1);
  EXPECT_EQ(spot.Child(0)->Get<engine::Sprite>()->Picture(), "topping_strawberry");
}

TEST_F(TraysTest, TheTreesOwnStripStripsTheTreeButKeepsTheNextGiftSpot) {
  Watch(Messages::ChristmasDecoDone);
  const auto gifts = TreeDecorationManager::GiftItems();
  // These two gifts take the first two spots. Showing the strip then strips the tree but does not
  // rewind the turn, so gifts[2] lands in the third spot while the first is empty.
  tree->UpdateTree(gifts[0]);
  tree->UpdateTree(gifts[1]);
  auto& strip = Add<TreeDecoration>();
  strip.Tree = tree;
  strip.Show();
  pilot::Wait(1.5);
  pilot::Tap("ITD-002");
  tree->UpdateTree(gifts[2]);
  EXPECT_TRUE(!tree->Gift1 && tree->Gift3 == gifts[2]);
  // Six taps on the tree lead through the trays to the end, and the done message comes once. Only
  // then are the counts read: the tapped ITD-002 has one, and gifts[0], stripped off before the
  // finish, has none.
  for (int tray = 0; tray < 6; ++tray) MessageBroker::Publish(Messages::ChristmasTreeTap);
  EXPECT_EQ(published[Messages::ChristmasDecoDone], 1);
  EXPECT_EQ(PlayerProfile::GetItemUseCount("ITD-002"), 1);
  EXPECT_EQ(PlayerProfile::GetItemUseCount(gifts[0]->Id()), 0);
}

TEST_F(TraysTest, ADecoTrayKeepsItsFirstDecorationsAndBobsOnceAShowing) {
  auto& tray = *Scene::Instantiate(look::TrayPart<DecoTray>("DecoTray"), *stage).MoveTo({0, -400}).Get<DecoTray>();
  // The second call appends to the first: the bells keep the leading places and the balls come
  // after them.
  tray.AddItemsToTray(TreeDecorationManager::BellItems(), "bell", "Bells");
  tray.AddItemsToTray(TreeDecorationManager::BallItems(), "ball", "Balls");
  std::vector<std::string> ids;
  for (const auto& button : tray.TrayItems) ids.push_back(button->Item()->Id());
  EXPECT_THAT(ids, ElementsAre("ITD-006", "ITD-007", "ITD-008", "ITD-004", "ITD-005"));
  pilot::Wait(0.1);
  // The tray was given no reference to the tree, yet a tap on its button changes the tree's bells.
  pilot::Tap("ITD-007");
  EXPECT_EQ(tree->BellSprites[0]->Picture(), "bell_silver");

  // Asks for a bob and reports whether the first button had risen more than 5 units after 0.3
  // seconds. The further two seconds let the movement end, so the next call does not measure what
  // is left of this one.
  const auto bobs = [&tray] {
    tray.ShowFloatingItems();
    pilot::Wait(0.3);
    const bool rose = tray.TrayItems[0]->object().position.y > 5;
    pilot::Wait(2);
    return rose;
  };
  EXPECT_TRUE(bobs());
  // A second request in the same showing does nothing. Hiding and showing the tray makes it ready
  // to bob again.
  EXPECT_FALSE(bobs());
  tray.Hide();
  tray.Show();
  EXPECT_TRUE(bobs());
}

TEST_F(TraysTest, TheCutBlowsTheFlamesOutOneByOneAndCountsOnlyWhatWasChosen) {
  cake->ResetCake();
  Pick("ICD-003");
  Pick("ICD-018");
  std::vector<engine::Handle<Object>> flames;
  // The flame is the first child of its candle. The handles are gathered before the cut, so the
  // same objects can be watched throughout.
  for (const auto& candle : cake->Candles) flames.push_back(candle->object().Child(0));
  MessageBroker::Publish(Messages::BirthdayCakeCut);
  // The k-th flame waits k tenths of a second longer than the one before, from a second after the cut.
  std::vector<float> expected;
  // The delays add up: 1 + 0.1 = 1.1, then 1.3, 1.6, 2.0 and 2.5 seconds for the five flames.
  for (float k = 1, out = 1; k <= std::ssize(flames); ++k) expected.push_back(out += k * 0.1f);
  std::vector<double> out(flames.size(), 0);
  const double cut = engine::Clock::Time();
  // Samples every hundredth of a second until half a second after the last flame is due. A time of
  // 0 means still burning, so only the first moment a flame is seen out is recorded, and the
  // tolerance of 0.03 covers the sampling step.
  while (engine::Clock::Time() - cut < expected.back() + 0.5) {
    pilot::Wait(0.01);
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (out[i] == 0 && !flames[i]->ActiveSelf()) out[i] = engine::Clock::Time() - cut;
    }
  }
  ASSERT_EQ(out.size(), 5);
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 0.03) << "flame " << i;
  EXPECT_EQ(PlayerProfile::GetItemUseCount("ICD-003"), 1);
  EXPECT_EQ(PlayerProfile::GetItemUseCount("ICD-018"), 1);
  EXPECT_EQ(PlayerProfile::GetItemUseCount("ICD-001"), 0) << "the plain base of the reset was not chosen";

  // A second cut finds them all out.
  MessageBroker::Publish(Messages::BirthdayCakeCut);
  pilot::Wait(3);
  for (const auto& flame : flames) EXPECT_FALSE(flame->ActiveSelf());
}

TEST_F(TraysTest, GiftsGoRoundTheThreeSpotsAndEachCountsOnce) {
  tree->ResetTree();
  const auto gifts = TreeDecorationManager::GiftItems();
  ASSERT_GE(gifts.size(), 4);
  // The five calls go to spots 1, 2, 3, 1, 2. gifts[0] therefore sits in the third spot from its
  // second turn, and gifts[2] and gifts[3] have replaced the first two. GiftsUsed still lists
  // gifts[0] once.
  for (const auto& gift : {gifts[0], gifts[1], gifts[0], gifts[2], gifts[3]}) tree->UpdateTree(gift);
  pilot::Wait(1);
  EXPECT_EQ(tree->Gift1, gifts[2]);
  EXPECT_EQ(tree->Gift2, gifts[3]);
  EXPECT_EQ(tree->Gift3, gifts[0]);
  EXPECT_EQ(tree->GiftSprites[0]->Picture(), gifts[2]->MainImage());
  EXPECT_THAT(tree->GiftsUsed, ElementsAre(gifts[0]->Id(), gifts[1]->Id(), gifts[2]->Id(), gifts[3]->Id()));

  const auto balls = TreeDecorationManager::BallItems();
  tree->UpdateTree(balls[0]);
  pilot::Wait(1);
  // The odd alpha is a marker: if the second update showed the ball afresh, its fade would
  // overwrite the 0.5.
  tree->BallSprites[0]->object().alpha = 0.5f;
  tree->UpdateTree(balls[0]);
  pilot::Wait(1);
  EXPECT_EQ(tree->BallSprites[0]->object().alpha, 0.5f) << "the ball shown already is left as it is";

  // The done message commits the counts: one for each gift used, even for gifts[0], placed twice,
  // and gifts[1], replaced since.
  MessageBroker::Publish(Messages::ChristmasDecoDone);
  for (const auto& item : {gifts[0], gifts[1], gifts[2], gifts[3], balls[0]})
    EXPECT_EQ(PlayerProfile::GetItemUseCount(item->Id()), 1) << item->Id();

  // The next spot is kept across a reset.
  tree->ResetTree();
  // Five gifts have been placed, so the turn stands at the third spot, and the first gift after
  // the reset goes there.
  tree->UpdateTree(gifts[1]);
  EXPECT_EQ(tree->Gift3, gifts[1]);
  EXPECT_FALSE(tree->Gift1 || tree->Gift2);
}

}  // namespace
}  // namespace tollimo
