/*
 * Checks how the player document treats absent data, expiry times and its debug text.
 */
#include "profile/player/player.h"
#include "support/engine_test.h"

namespace tollimo {
namespace {

using PlayerDocumentTest = EngineTest;

TEST_F(PlayerDocumentTest, OnlyTheEmptyPlayerKeepsCountersThatItsDocumentLacks) {
  // Both start without data, but only the default-made player holds on to its game data between
  // calls. The other hands out a counter that is lost, and neither writes to its raw document.
  Player bag, bare(JsonObject::New());
  for (Player* player : {&bag, &bare}) {
    player->GameData()->SetBalloon(3);
    player->AddUnlockedContent("IGC-001");
    player->AddUnlockedContent("IGC-001");
    EXPECT_THAT(player->UnlockedContent(), testing::ElementsAre("IGC-001"));
    EXPECT_EQ(player->FullName(), "");
    EXPECT_EQ(player->ItemsOwned()->Count(), 0);
    EXPECT_EQ(player->GetRaw().Count(), 0);
  }
  EXPECT_EQ(bag.GameData()->Balloon(), 3);
  EXPECT_EQ(bare.GameData()->Balloon(), 0);
}

TEST_F(PlayerDocumentTest, OnlyAPositiveTimeInThePastHasExpired) {
  // Expiry needs a positive time strictly before now: the current second is still valid, and 0 and
  // -1 never expire.
  for (const auto& [expiry, expired] :
       {std::pair<int, bool>{-1, false}, {0, false}, {kStartUtc, false}, {kStartUtc - 1, true}}) {
    EXPECT_EQ(ItemOwned("IGC-001", "character", expiry).IsExpired(), expired) << expiry;
  }
}

TEST_F(PlayerDocumentTest, TheDebugTextHidesTheFacebookToken) {
  const Player player(JsonObject{{"fbid", "4711"}, {"fbtk", "secret-token"}});
  EXPECT_THAT(player.ToString(), testing::HasSubstr("4711"));
  EXPECT_THAT(player.ToString(), testing::Not(testing::HasSubstr("secret-token")));
}

}  // namespace
}  // namespace tollimo
