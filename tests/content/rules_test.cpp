/*
 * Checks the lookups that the game's rule tables offer, from player levels to reminders. Each test
 * passes JSON records to one manager through Use, which replaces that manager's earlier table, and
 * then calls its static methods. Records are often given out of order, doubled or incomplete, to
 * pin down which one wins and which default stands in. Lookups that find nothing give a null
 * pointer, zero or an empty text, so callers have to expect these.
 */
#include <set>

#include "content/content_test.h"
#include "content/rules/action_meter_status.h"
#include "content/rules/actions.h"
#include "content/rules/bubble_config.h"
#include "content/rules/ftue_steps.h"
#include "content/rules/game_settings.h"
#include "content/rules/local_notification_config.h"
#include "content/rules/player_levels.h"

namespace tollimo {

namespace {

using testing::ElementsAre;
using RulesTest = ContentTest;

// Level 3 comes first on purpose, so results may not depend on record order. The levels cover 0 to
// 100, 101 to 199 and 200 to 300, both ends included. IGC-002 is listed twice, under "uc" at level
// 2 and "ui" at level 3, and IXX-000 has no element.
constexpr char kLevels[] = R"({"lv": 3, "xf": 200, "xt": 300, "ui": ["IGC-002", "IXX-000"]},
                              {"lv": 1, "xf": 0, "xt": 100}, {"lv": 2, "xf": 101, "xt": 199, "uc": ["IGC-002"]})";

TEST_F(RulesTest, ExperienceGivesTheLevelAndTheProgress) {
  Use<PlayerLevelManager>(kLevels);
  EXPECT_EQ(PlayerLevelManager::GetPlayerLevelInfoByXP(100)->Level(), 1);
  EXPECT_EQ(PlayerLevelManager::GetPlayerLevelInfoByXP(101)->Level(), 2);
  EXPECT_FALSE(PlayerLevelManager::GetPlayerLevelInfoByXP(301));
  EXPECT_EQ(PlayerLevelManager::LastLevelNumber(), 3);
  // The percentage is a fraction of the level's own range: 150 lies in 101 to 199, so (150 - 101)
  // / (199 - 101) = 49 / 98 = 0.5. Experience past the last level counts as complete.
  EXPECT_THAT(
      Util::Select(std::vector{0, 25, 100, 101, 150, 300, 301}, &PlayerLevelManager::GetLevelCompletionPercentage),
      ElementsAre(0, 0.25, 1, 0, 0.5, 1, 1));

  // Experience beyond the table still counts as a rise from level 2, as in 150 to 999, but not
  // from the last level, as in 250 to 999, because nothing is left to reach.
  const std::tuple<int, int, bool> gains[] = {{95, 100, false}, {95, 101, true},   {0, 250, true},
                                              {150, 999, true}, {250, 999, false}, {301, 999, false}};
  for (const auto& [from, to, up] : gains)
    EXPECT_EQ(PlayerLevelManager::HasLeveledUp(from, to), up) << from << " " << to;
}

TEST_F(RulesTest, TheFirstLevelThatListsAnElementUnlocksIt) {
  Use<PlayerLevelManager>(kLevels);
  const std::vector<std::string> ids = {"IGC-002", "IXX-000", "IGF-001"};
  // Both lists count for the first lookup, and the lowest level wins, so IGC-002 gives 2 although
  // the level 3 record stands first. The second lookup reads "uc" alone, so IXX-000 gives 0, which
  // means no level.
  EXPECT_THAT(Util::Select(ids, &PlayerLevelManager::GetUnlockLevelForGameElementId), ElementsAre(2, 3, 0));
  EXPECT_THAT(Util::Select(ids, &PlayerLevelManager::GetUnlockCharForGameElementId), ElementsAre(2, 0, 0));
  // An id without an element keeps its place as a null entry, so callers must check each one.
  // Suggestion categories drop such ids instead.
  EXPECT_THAT(IdsOf(PlayerLevelManager::LastPlayerLevel()->UnlockedItemGameElements()), ElementsAre("IGC-002", "null"));
}

TEST_F(RulesTest, AnEmptyOrFlatLevelTableIsHarmless) {
  // With no level, or one without an experience range, there is nothing to divide by, so progress
  // is reported as 1.
  for (const char* records : {"", R"({"lv": 1})"}) {
    Use<PlayerLevelManager>(records);
    EXPECT_FALSE(PlayerLevelManager::HasLeveledUp(0, 500));
    EXPECT_EQ(PlayerLevelManager::GetLevelCompletionPercentage(0), 1);
  }
}

TEST_F(RulesTest, AnActionKeepsItsValuesThroughASync) {
  // The name occurs twice and the first record wins; the second has no items. The negative fill is
  // kept as it is.
  Use<ActionsManager>(R"({"name": "feed", "items": [{"ge": "A", "meter-fill": -5}]}, {"name": "feed"})");
  const auto held = ActionsManager::GetActionByName("feed");
  Use<ActionsManager>(R"({"name": "feed", "items": [{"ge": "A", "meter-fill": 9}]})");
  // The action fetched earlier keeps its -5 after the table is replaced, while a fresh lookup
  // gives 9. Code that holds an action must fetch it again to see new values.
  EXPECT_EQ(held->GetActionItemById("A")->MeterFillAmount(), -5);
  EXPECT_EQ(ActionsManager::GetActionItem("feed", "A")->MeterFillAmount(), 9);
  EXPECT_FALSE(ActionsManager::GetActionItem("Feed", "A") || ActionsManager::GetActionItem("feed", "B"));
}

TEST_F(RulesTest, MeterBandsIncludeBothEnds) {
  // Both bands contain 20, and the earlier record decides, giving 90. Outside the bands, as at 41,
  // the answer is 0.
  Use<ActionMeterStatusManager>(R"({"f": 0, "t": 20, "xp_percentage": 90}, {"f": 20, "t": 40, "xp_percentage": 50})");
  EXPECT_THAT(Util::Select(std::vector{0, 20, 21, 40, 41}, &ActionMeterStatusManager::GetXPPercentageForMeterStatus),
              ElementsAre(90, 90, 50, 50, 0));
}

TEST_F(RulesTest, TheGoldenBatteryNeverEmptiesTheEnergyBar) {
  // Only the first record is used, so 9 is ignored. A multiplier that is missing, zero or negative
  // becomes 1.
  const std::pair<const char*, float> cases[] = {
      {R"({"gbm": 2.5}, {"gbm": 9})", 2.5f}, {"{}", 1}, {R"({"gbm": 0})", 1}, {R"({"gbm": -2})", 1}};
  for (const auto& [records, multiplier] : cases) {
    Use<GameSettingsManager>(records);
    EXPECT_EQ(GameSettingsManager::ConfigDetails()->GoldenBatteryMultiplier(), multiplier) << records;
  }
  Use<GameSettingsManager>("");
  EXPECT_FALSE(GameSettingsManager::ConfigDetails());
}

TEST_F(RulesTest, TheTutorialWalksEverySubStepAndEndsOnItsLastStep) {
  // Steps and sub-steps run by "Sequence", not by position. Step 2 has no sub-steps, so its part
  // is null and one move leads straight on to step 3.
  Use<FTUEStepManager>(R"({"Sequence": 3, "SubSteps": [{"Text": "only"}]}, {"Sequence": 2},
      {"Sequence": 1, "SubSteps": [{"Sequence": 2, "Text": "second"}, {"Sequence": 1, "Text": "first"}]})");
  PlayerProfile::SetShouldShowTutorial(true);
  std::vector<std::string> walk;
  // The last move switches the tutorial off and so ends the loop. The limit of 10 stops a walk
  // that would go round forever.
  while (PlayerProfile::ShouldShowTutorial() && walk.size() < 10) {
    const auto step = FTUEStepManager::CurrentFTUEStep();
    const auto part = step->CurrentFTUESubStep();
    walk.push_back(std::to_string(step->Sequence()) + (part ? " " + part->Text() : ""));
    step->MoveToNextSubStep();
  }
  EXPECT_THAT(walk, ElementsAre("1 first", "1 second", "2", "3 only"));
  // The index stays on the last step, which is marked done, so CurrentFTUEStep remains usable
  // after the end.
  EXPECT_EQ(FTUEStepManager::CurrentStepIndex(), 3);
  EXPECT_TRUE(FTUEStepManager::CurrentFTUEStep()->IsDone);
}

TEST_F(RulesTest, AGapInTheTutorialIsNoStep) {
  Use<FTUEStepManager>(R"({"Sequence": 1}, {"Sequence": 3})");
  // The index goes from 1 to 2 by counting, not to the next sequence present, so the lookup finds
  // nothing.
  FTUEStepManager::MoveToNextStep();
  EXPECT_FALSE(FTUEStepManager::CurrentFTUEStep());
}

TEST_F(RulesTest, SuggestionCategoriesAreSortedAndSkipUnknownIds) {
  Use<BubbleConfigManager>(
      R"({"categories": [{"sort": 2, "tp": "eat", "it": ["IXX-000", "IGF-001"]}, {"sort": 1, "tp": "toy"}]})");
  EXPECT_THAT(Util::Select(BubbleConfigManager::AllCategories(), &BubbleCategory::Type), ElementsAre("toy", "eat"));
  EXPECT_THAT(IdsOf(BubbleConfigManager::GetCategoryByType("eat")->ItemGameElements()), ElementsAre("IGF-001"));
  Use<BubbleConfigManager>("");
  EXPECT_FALSE(BubbleConfigManager::GetCategoryByType("eat"));
  EXPECT_EQ(BubbleConfigManager::DisplayTime(), 0);
}

TEST_F(RulesTest, RemindersDrawFromTheirTextsAndPeriodsHaveDefaults) {
  Use<LocalNotifcationConfig>(R"({"Id": 4, "tp": "basic", "tx": ["a", 1, "b"]}, {"tp": "energy", "tm": 7200},
                                 {"tp": "energy", "tm": 5}, {"tp": "Mysterybox", "tm": 5})");
  std::set<std::string> drawn;
  // With two texts equally likely, 50 draws all but surely show both. The number 1 in the list is
  // not a text and must not come up.
  for (int i = 0; i < 50; ++i) drawn.insert(LocalNotifcationConfig::GetConfigItemById(4)->RandomTextOption());
  EXPECT_THAT(drawn, ElementsAre("a", "b"));
  EXPECT_EQ(LocalNotifcationConfig::GetConfigItemByType("energy")->RandomTextOption(), "");
  // The first "energy" record wins over the one with 5. The "Mysterybox" record's 5 is not taken
  // up, so that period stays at its default of 14400.
  EXPECT_EQ(LocalNotifcationConfig::EnergyRefillSeconds(), 7200);
  EXPECT_EQ(LocalNotifcationConfig::MysteryBoxSeconds(), 14400);
}

}  // namespace

}  // namespace tollimo
