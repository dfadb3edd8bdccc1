/*
 * Plays the mystery box screens and checks that the prize shown matches what the profile receives.
 * Tests that need a known prize first replace the reward tables with ones that have a single
 * outcome. The older picker and the reward popup are built directly into the scene, while the
 * current screen is opened through the house or its reward button.
 */
#include "content/spin_rewards.h"
#include "content/travel_location.h"
#include "framework/util/text.h"
#include "shell/shell_test.h"
#include "ui/counters/countdown.h"
#include "ui/mystery_box/mystery_box_select_script.h"
#include "ui/mystery_box/older/mystery_box_selection_script.h"
#include "ui/mystery_box/older/reward_popup_script.h"

namespace tollimo {
namespace {

using pilot::Tap;
using pilot::Text;
using pilot::Visible;
using pilot::Wait;

class MysteryBoxTest : public ShellTest {
 protected:
  static void EmptyBoxes() {
    // Held in a variable of its own, so that the loop doesn't walk the manager's list while
    // `Remove` changes it.
    const auto tables = SpinRewardsManager::Instance().Items();
    for (const auto& table : tables) SpinRewardsManager::Instance().Remove(table);
  }

  /// Makes every box hold so many of one element.
  static void FillBoxes(const std::string& id, int quantity) {
    EmptyBoxes();
    for (const char* type : {"free", "silver"}) {
      // Doubled braces are literal ones for the formatter; {0} is the box type, {1} the element
      // and {2} the quantity. One bucket with one item leaves the draw a single outcome.
      SpinRewardsManager::Instance().Add(
          Json::Parse(
              Util::Format(
                  R"({{"tp": "{0}", "ssp": 0, "esp": 99, "bkts": [{{"pr": 1, "it": [{{"ge": "{1}", "ic": true, "qt": {2}}}]}}]}})",
                  type, id, quantity))
              .AsObject());
    }
  }
};

TEST_F(MysteryBoxTest, TheLabelNamesWhatIsGranted) {
  LaunchAtHome();
  // The third number is the expected gain: a quantity of 3 gives 3 milk or 3 stars, but 150 coins,
  // as this coin element is worth 50 apiece.
  const std::tuple<const char*, const char*, int, int (*)()> prizes[] = {
      {"IGF-001", "3 x Milk", 3, [] { return PlayerProfile::GetItemCount("IGF-001"); }},
      {"IRP-003", "3 x Star", 3, PlayerProfile::Stars},
      {"IRC-003", "150 Coins", 150, PlayerProfile::Coins}};
  for (const auto& [id, label, amount, held] : prizes) {
    FillBoxes(id, 3);
    const int before = held();
    House().TapOnBox();
    Wait(0.5);
    Tap("Box1");
    ASSERT_TRUE(pilot::WaitUntil([] { return !PopupManager::Instance->IsShowingMysteryBoxSelection(); }, 8));
    EXPECT_EQ(Text("RewardLabel"), label);
    EXPECT_EQ(held() - before, amount);
    Tap("MysteryBoxSelectPanel/CloseButton");
  }
}

TEST_F(MysteryBoxTest, ARevealThatWasLeftDoesNotPlayIntoTheNext) {
  LaunchAtHome();
  Tap("RewardButton");
  Wait(0.5);
  Tap("Box1");
  // Leaves the reveal halfway. The long wait after reopening gives any step left over from it time
  // to show up in the new round.
  Wait(2.5);
  pilot::Back();
  House().TapOnBox();
  Wait(12);
  EXPECT_TRUE(pilot::CanTap("Box1") && Visible("Box1/Lid") && Visible("ChooseLabel"));
  EXPECT_FALSE(Visible("RewardLabel"));
}

TEST_F(MysteryBoxTest, ABoxOnATripIsThePlacesOwnAndLeavesTheFreeOneAlone) {
  LaunchAtHome();
  House().CurrentLocation = TravelLocationManager::AllTravelLocations().front();
  House().HandleSceneChange(RoomNames::Travel);
  Wait(6);
  Tap("RewardButton");
  Wait(0.5);
  Tap("Box0");
  EXPECT_EQ(PopupManager::Instance->MysteryBoxSelectPanel->spinType, House().CurrentLocation->MysteryBoxType());
  // A time of 0 shows that the free box hasn't been used up by the one on the trip.
  EXPECT_EQ(PlayerProfile::MysteryBoxTime(), 0);
  EXPECT_FALSE(Visible("RewardButton"));
}

TEST_F(MysteryBoxTest, AnEmptyDrawCanStillBeLeft) {
  LaunchAtHome();
  EmptyBoxes();
  // Set up before the tap, so that the check for an empty `published` covers the whole draw.
  Watch("//home/mysterybox_tap");
  Tap("RewardButton");
  Wait(0.5);
  Tap("Box0");
  Wait(9);
  EXPECT_FALSE(Visible("MysteryBoxSelectPanel"));
  EXPECT_TRUE(published.empty());
}

TEST_F(MysteryBoxTest, TheOlderPickerRevealsButGrantsNothing) {
  LaunchAtHome();
  FillBoxes("IRC-003", 1);
  const int coins = PlayerProfile::Coins();
  auto& screen = BuildMysteryBoxSelection(engine::Scene::Interface());
  screen.Show();
  Tap("Box0");
  Wait(0.8);
  // Hiding 0.8 seconds into a reveal must cancel it; three seconds later the box is still closed
  // and no reward is out.
  screen.Hide();
  screen.Show();
  Wait(3);
  EXPECT_TRUE(Visible("Box0/Chest") && !Visible("Reward0") && !Visible("RewardLabel"));

  Tap("Box3");
  // The second tap must change nothing: Box3 stays the chosen one, and its reward ends up at the
  // origin.
  Tap("Box0");
  Wait(2.2);
  EXPECT_TRUE(Visible("Box0") && !Visible("Box3") && Visible("SunBurst"));
  EXPECT_EQ(Text("RewardLabel"), "50 Coins");
  EXPECT_EQ(pilot::Find("Reward3")->position, engine::Vec3(0));
  EXPECT_EQ(PlayerProfile::Coins(), coins);
}

TEST_F(MysteryBoxTest, TheRewardPopupGrantsAtOnceAndCountsUp) {
  LaunchAtHome();
  FillBoxes("IRC-003", 2);
  const int coins = PlayerProfile::Coins();
  BuildRewardPopup(engine::Scene::Interface()).ShowRewardPopup();
  // Two times 50 coins, already in the profile before a single frame of the count has run.
  EXPECT_EQ(PlayerProfile::Coins(), coins + 100);
  Wait(1.4);
  // The label is still counting here, somewhere from 30 to 69; by 2.6 seconds it has reached 100.
  EXPECT_THAT(Text("RewardLabel"), testing::MatchesRegex("[3-6][0-9] Coins"));
  EXPECT_FALSE(Visible("ContinueButton"));
  Wait(1.2);
  EXPECT_EQ(Text("RewardLabel"), "100 Coins");
  Tap("ContinueButton");
  EXPECT_FALSE(Visible("RewardPopup"));
}

TEST(Countdown, CountsDaysAmongTheHours) {
  // 90061 is 25 * 3600 + 60 + 1, so a full day adds 24 to the hours.
  EXPECT_EQ(CountdownText(90061), "25:01:01");
  EXPECT_EQ(CountdownText(1), "00:00:01");
}

}  // namespace
}  // namespace tollimo
