/*
 * Checks how a spin picks a prize and which prizes fill the other boxes. The stored number of
 * spins of a type selects a table, the weights select a bucket among those with something
 * available, and one of its items is won. The CalculateReward overload without a list only draws;
 * the overload that fills the other prizes, and CalculateRewardForSpinType, also raise the stored
 * count. As draws are random, tests use lopsided weights, repeated runs or wide tolerances.
 */
#include "content/spin_rewards.h"

#include <map>

#include "content/content_test.h"
#include "content/rules/player_levels.h"

namespace tollimo {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SpinRewardsTest : public ContentTest {
 protected:
  // The weight also serves as the quantity, so the amount paid reveals which bucket a prize was
  // taken from.
  static std::string Bucket(int weight, const std::vector<std::string>& ids) {
    JsonArray items = JsonArray::New();
    for (const auto& id : ids) items.Add(JsonObject{{"ge", id}, {"ic", true}, {"qt", weight}});
    return Json(JsonObject{{"pr", weight}, {"it", items}}).Serialize();
  }

  /// One table of the type "box", and a second that holds the fallback prizes.
  static void UseBox(const std::string& buckets,
                     const std::vector<std::string>& fallbacks = SpinRewardsManager::FALLBACK_SPIN_ITEMS) {
    // Fillers are found by id in the loaded tables, so the fallback prizes need a table of their
    // own. A shorter list here leaves some of them undefined.
    Use<SpinRewardsManager>(R"({"tp": "box", "bkts": [)" + buckets + R"(]}, {"bkts": [)" + Bucket(1, fallbacks) + "]}");
  }

  static std::vector<std::string> Available() {
    // Only the first bucket is read, so tests that use this put their ids there.
    return IdsOf(SpinRewardsManager::GetSpinConfigByType("box")->Buckets()[0]->AvailableRewardItems());
  }
};

TEST_F(SpinRewardsTest, TheSpinCountChoosesTheTable) {
  // Ranges include both ends, and of two equal ones the earlier record wins, so "tie" is not
  // chosen. A count of 120 is past every "box" range and stays with "last"; the 999 of "other"
  // does not matter, being of another type.
  Use<SpinRewardsManager>(R"({"_id": "other", "tp": "ad", "esp": 999}, {"_id": "first", "tp": "box"},
      {"_id": "last", "tp": "box", "ssp": 5, "esp": 99}, {"_id": "middle", "tp": "box", "ssp": 1, "esp": 4},
      {"_id": "tie", "tp": "box", "ssp": 5, "esp": 99})");
  const auto table = [](int count) { return SpinRewardsManager::GetSpinConfigByType("box", count); };
  EXPECT_THAT(IdsOf(Util::Select(std::vector{0, 1, 4, 5, 120}, table)),
              ElementsAre("first", "middle", "middle", "last", "last"));

  // This draw leaves the count at 0, so "first" still applies. The next call raises it to 1, where
  // "middle" begins.
  SpinRewardsManager::CalculateReward("box");
  EXPECT_EQ(SpinRewardsManager::GetSpinConfigByType("box")->Id(), "first");
  SpinRewardsManager::CalculateRewardForSpinType("box");
  EXPECT_EQ(SpinRewardsManager::GetSpinConfigByType("box")->Id(), "middle");
  EXPECT_EQ(LocalStorage::Instance().GetInt("SPIN_box_COUNT"), 1);
}

TEST_F(SpinRewardsTest, DrawsFollowTheWeightsOfTheBucketsThatHoldSomething) {
  // The player already owns IGC-001, so its weight of 90 drops out and the total is 1 + 3 + 6 =
  // 10. Over 1000 draws that gives about 100 for IRC-001 and 300 for IRC-002, and the last
  // bucket's 600 are split between its two items. The tolerances are about four standard
  // deviations wide.
  UseBox(Bucket(1, {"IRC-001"}) + "," + Bucket(90, {"IGC-001"}) + "," + Bucket(3, {"IRC-002"}) + "," +
         Bucket(6, {"IRC-003", "IRC-004"}));
  std::map<std::string, int> draws;
  for (int i = 0; i < 1000; ++i) ++draws[SpinRewardsManager::CalculateReward("box")];
  EXPECT_EQ(draws.size(), 4u);
  EXPECT_NEAR(draws["IRC-001"], 100, 40);
  for (const char* id : {"IRC-002", "IRC-003", "IRC-004"}) EXPECT_NEAR(draws[id], 300, 60) << id;
}

TEST_F(SpinRewardsTest, ADrawThatFindsNothingTakesTheHeaviestBucket) {
  // In the first case no weight can be hit, and of two equally heavy buckets the earlier is taken.
  // In the second, the bucket of 4 yields no prize when drawn, so the one of 5 steps in.
  for (const std::string& buckets :
       {Bucket(0, {"IRC-004"}) + "," + Bucket(0, {"IRC-003"}), Bucket(4, {""}) + "," + Bucket(5, {"IRC-004"})}) {
    UseBox(buckets);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SpinRewardsManager::CalculateReward("box"), "IRC-004") << buckets;
  }
}

TEST_F(SpinRewardsTest, OnlyPrizesOfUseToThePlayerAreAvailable) {
  Use<PlayerLevelManager>(R"({"lv": 1, "xt": 9}, {"lv": 2, "xf": 10, "xt": 99, "ui": ["IGF-004"]})");
  UseBox(Bucket(1, {"IRC-001", "IRP-003", "IGC-002", "IGF-004", "IEP-105"}));
  // IGF-004 waits for level 2, which starts at 10 experience, and IEP-105 becomes available only
  // after the changes below, which include a new theme.
  EXPECT_THAT(Available(), ElementsAre("IRC-001", "IRP-003", "IGC-002"));

  // The filled-up collectible and the owned character drop out. IGF-004 is marked as owned too,
  // yet it stays on offer once its level is reached.
  PlayerProfile::UpdateCollectible("IRP-003", 99);
  PlayerProfile::UnlockCharacter("IGC-002");
  PlayerProfile::UnlockCharacter("IGF-004");
  PlayerProfile::SetPlayerXP(10);
  PlayerProfile::SetCurrentThemeId("IET-002");
  EXPECT_THAT(Available(), ElementsAre("IRC-001", "IGF-004", "IEP-105"));
}

TEST_F(SpinRewardsTest, AnEmptyDrawGivesMilkAndStillCounts) {
  UseBox(Bucket(1, {"IGC-001"}));
  // Either the only prize is already owned or the type has no table. Both draws below raise the
  // count, hence 2 at the end.
  for (const char* type : {"box", "unknown"}) {
    Models<SpinRewardItem> others;
    EXPECT_EQ(SpinRewardsManager::CalculateReward(type, others)->Id(), "IGF-001");
    EXPECT_EQ(IdsOf(others), SpinRewardsManager::FALLBACK_SPIN_ITEMS);
    EXPECT_EQ(SpinRewardsManager::CalculateRewardForSpinType(type)->Id(), "IGF-001");
    EXPECT_EQ(SpinRewardsManager::GetSpinTypeCount(type), 2);
  }
}

TEST_F(SpinRewardsTest, TheOtherBoxesAreFilledToEightWithTheRarePrizesInView) {
  // IRC-004 wins each time: the second bucket weighs 0 and the third holds only owned prizes.
  // Those four still appear among the others, and four fallback prizes bring the list to eight.
  UseBox(Bucket(1000, {"IRC-004"}) + "," + Bucket(0, {"IGC-002", "IGC-003"}) + "," +
         Bucket(2000, {"IGC-001", "IET-001"}));
  for (int i = 0; i < 20; ++i) {
    Models<SpinRewardItem> others;
    EXPECT_EQ(SpinRewardsManager::CalculateReward("box", others)->Id(), "IRC-004");
    const auto ids = IdsOf(others);
    EXPECT_THAT(ids, testing::UnorderedElementsAre("IGC-002", "IGC-003", "IGC-001", "IET-001", "IRC-001", "IRC-002",
                                                   "IRC-021", "IGF-001"));
    // The two prizes of the lowest weight are placed at positions 2 and 4, whatever order the rest
    // take.
    EXPECT_THAT((std::vector{ids.at(2), ids.at(4)}), testing::UnorderedElementsAre("IGC-002", "IGC-003"));
    RunFrames();
  }
}

TEST_F(SpinRewardsTest, ALongListIsKeptWholeAndMissingFillersAreLeftOut) {
  Models<SpinRewardItem> others;
  // Eleven items leave ten after the win. Eight is the size to fill up to, not a limit, so none is
  // cut.
  UseBox(Bucket(1, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}));
  const auto won = SpinRewardsManager::CalculateReward("box", others);
  EXPECT_EQ(others.size(), 10u);
  EXPECT_THAT(others, Not(Contains(won)));

  UseBox(Bucket(1, {"IRC-004"}), {"IGF-002"});
  // The list passed in still holds ten entries and is replaced, not extended. IGF-002 is the only
  // fallback prize defined in the tables, so the list ends short of eight.
  SpinRewardsManager::CalculateReward("box", others);
  EXPECT_THAT(IdsOf(others), ElementsAre("IGF-002"));
}

TEST_F(SpinRewardsTest, AnIdInTwoBucketsPaysTheFirstBucketsQuantity) {
  UseBox(Bucket(2, {"IRC-002"}) + "," + Bucket(1000, {"IRC-002"}));
  // The bucket of 1000 is drawn almost every time, but the quantity is looked up by id and comes
  // from the first bucket: 2 times the 25 coins of IRC-002.
  EXPECT_EQ(SpinRewardsManager::CalculateRewardForSpinType("box")->TotalValue(), 2 * 25);
}

TEST_F(SpinRewardsTest, APrizeLooksLikeWhatItIs) {
  // An unknown id borrows the look and caption of coins but has an empty name. Captions of prizes
  // that are counted begin with "x", while a character goes by its bare name.
  const struct {
    const char *id, *sprite;
    RewardAtlas atlas;
    const char *caption, *name;
  } cases[] = {
      {"IRC-002", "Coin heap_button", RewardAtlas::Common, "Coins", "25 Coins"},
      {"IRC-022", "Laddoo_icon", RewardAtlas::Common, "Ladoos", "2 Ladoos"},
      {"IRP-003", "Collectible_Star", RewardAtlas::Common, "x Star", "Star"},
      {"IGF-001", "MilkGlass", RewardAtlas::Item, "x Milk", "Milk"},
      {"IGC-003", "Portrait_Pirate", RewardAtlas::Character, "Pirate", "Pirate"},
      {"IXX-000", "Coin heap_button", RewardAtlas::Common, "Coins", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.id);
    const SpinRewardItem prize({}, {{"ge", row.id}});
    EXPECT_EQ(prize.SpriteName(), row.sprite);
    EXPECT_EQ(prize.Atlas(), row.atlas);
    EXPECT_EQ(prize.CurrencyName(), row.caption);
    EXPECT_EQ(prize.Name(), row.name);
  }
}

}  // namespace

}  // namespace tollimo
