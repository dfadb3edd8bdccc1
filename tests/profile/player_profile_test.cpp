/*
 * Checks the profile's setters and counters through what they store, what they announce on the
 * message broker and what they ask of the platform hooks. The expected values build on the new
 * player of the fixture, who has 500 coins, 5 ladoos, one outfit and one theme. Where levels,
 * settings or elements matter, a test first replaces the rules with its own small JSON tables.
 */
#include <climits>

#include "content/game_element.h"
#include "content/rules/game_settings.h"
#include "content/rules/player_levels.h"
#include "engine/time/clock.h"
#include "framework/game_config.h"
#include "framework/scripting/game_script_manager.h"
#include "profile/player/player.h"
#include "profile/profile_hooks.h"
#include "profile/profile_test.h"

namespace tollimo {
namespace {

using Profile = PlayerProfile;

TEST_F(ProfileTest, CurrenciesAnnounceBothBalancesAndTotalWhatIsSpent) {
  Listen("//app");
  Profile::UpdateLadoos(-3);
  Profile::UpdateCoins(100);
  // A balance may go below zero, here 600 - 700 = -100. Only decreases are added to the spent
  // total, so the 100 coins gained do not reduce it.
  Profile::UpdateCoins(-700);
  EXPECT_EQ(Heard(), (Texts{R"(//app/ladoos_hud_refresh {"amount":2,"oldamount":5})",
                            R"(//app/coins_hud_refresh {"amount":600,"oldamount":500})",
                            R"(//app/coins_hud_refresh {"amount":-100,"oldamount":600})"}));
  Restart();
  EXPECT_EQ(Profile::LadoosSpent(), 3);
  EXPECT_EQ(Profile::CoinsSpent(), 700);

  // Adding to the 2 ladoos left stops at INT_MAX instead of wrapping around.
  Profile::UpdateLadoos(INT_MAX);
  EXPECT_EQ(Profile::Ladoos(), INT_MAX);
}

TEST_F(ProfileTest, EnergyIsCappedAboveButNotBelow) {
  Use<PlayerLevelManager>(R"({"lv": 1, "xf": 0, "xt": 9, "en": 100})");
  Listen("//app");
  Profile::SetEnergy(90);
  // 90 + 30 is capped at the level's 100, while the later 125 takes it down to -25. The messages
  // carry the fraction of the maximum, hence 1 and -0.25, and SetEnergy sends none.
  Profile::UpdateEnergy(30);
  EXPECT_TRUE(Profile::HasEnergyToPlay(100));
  EXPECT_FALSE(Profile::HasEnergyToPlay(101));
  Profile::UpdateEnergy(-125);
  EXPECT_EQ(Heard(),
            (Texts{R"(//app/energy_hud_refresh {"amount":1})", R"(//app/energy_hud_refresh {"amount":-0.25})"}));
  // The whole amount counts as spent, including the part below zero.
  EXPECT_EQ(Profile::EnergySpent(), 125);
}

TEST_F(ProfileTest, MaxEnergyFollowsTheLevelAndTheGoldenBatteryRoundsHalvesToEven) {
  Use<PlayerLevelManager>(R"({"lv": 1, "xf": 0, "xt": 9, "en": 25}, {"lv": 2, "xf": 10, "xt": 19, "en": 35})");
  Use<GameSettingsManager>(R"({"gbm": 1.5})");
  // The battery multiplies by 1.5: 37.5 becomes 38 and 52.5 becomes 52, as halves go to the even
  // neighbour. 10 XP already belongs to level 2, and 500 XP, past the last level, keeps that
  // level's energy.
  for (const auto& [xp, battery, expected] :
       {std::tuple{9, false, 25}, {9, true, 38}, {10, true, 52}, {500, false, 35}}) {
    Profile::SetPlayerXP(xp);
    Profile::SetHasGoldenBattery(battery);
    EXPECT_EQ(Profile::MaxEnergy(), expected) << xp << " XP";
  }
}

TEST_F(ProfileTest, OnlyTheDisplayNameIsAnnouncedAndItStandsInForAnEmptyFullName) {
  Listen("//app");
  Profile::SetFullName("");
  Profile::SetPlayerName("Asha");
  EXPECT_EQ(Profile::FullName(), "Asha");
  // Setting the full name sends no message, although it changes what FullName returns.
  EXPECT_EQ(Heard(), Texts{"//app/playername_hud_refresh"});
}

TEST_F(ProfileTest, UserDetailsReachTheBackendOnlyWhileSignedIn) {
  Texts calls;
  ProfileHooks::SetUsernameInKeyChain = [&](const std::string& name) { calls.push_back(name); };
  ProfileHooks::MarkGameHubSuccess = [&] { calls.push_back("success"); };
  ProfileHooks::PlayerUpdate = [&](const auto& done) {
    calls.push_back("update");
    // Answering inside the call puts the second success into the list before SetUserDetails
    // returns.
    done(true);
  };
  EXPECT_FALSE(Profile::SetUserDetails(""));
  EXPECT_TRUE(Profile::SetUserDetails("signed out"));
  ProfileHooks::IsGameHubLoggedIn = [] { return true; };
  EXPECT_TRUE(Profile::SetUserDetails("signed in"));
  // An empty name is refused before any hook is reached. Signed out, only the key chain learns the
  // name. Signed in, success is marked at once and again when the update has worked.
  EXPECT_EQ(calls, (Texts{"signed out", "signed in", "success", "update", "success"}));
}

TEST_F(ProfileTest, DaysRoundHalvesToEvenAndMetersTruncate) {
  // Each round adds half a day: 0.5 rounds to 0, 1.5 to 2 and 2.5 to 2.
  for (const int expected : {0, 1, 2, 2, 2, 3}) {
    engine::Clock::Skip(12 * 3600);
    EXPECT_EQ(Profile::DaysSinceInstall(), expected);
  }
  Storage().SetFloat("sleep", 0.999f);
  EXPECT_EQ(Profile::SleepPercentage(), 99);
}

TEST_F(ProfileTest, ACollectibleUnlocksWhateverItsTotalHasReachedOrPassed) {
  // Three elements with a collectible condition: v is the total needed and i the collectible
  // counted. The second waits for another collectible, and the third shows that a needed total of
  // 0 unlocks nothing.
  Use<GameElementManager>(R"({"_id": "ten bats", "co": [{"c": "collectible", "v": 10, "i": "IRP-002"}]},
                             {"_id": "ten hats", "co": [{"c": "collectible", "v": 10, "i": "IRP-001"}]},
                             {"_id": "no odds", "co": [{"c": "collectible", "v": 0, "i": "IRP-009"}]})");
  Profile::UpdateCollectible("IRP-009", 1);
  Profile::UpdateCollectible("IRP-002", 9);
  EXPECT_EQ(Profile::UnlockedItems(), (Texts{"IGC-001", "IET-001"}));
  // The total goes from 9 to 12 and so skips 10 itself, yet the element unlocks. The further step
  // to 13 must not list it twice.
  Profile::UpdateCollectible("IRP-002", 3);
  Profile::UpdateCollectible("IRP-002", 1);
  EXPECT_EQ(Profile::UnlockedItems(), (Texts{"IGC-001", "IET-001", "ten bats"}));
  EXPECT_EQ(Profile::Bats(), 13);
}

TEST_F(ProfileTest, DailyItemsCountUsesAndAnnounceArrivals) {
  Listen("//app");
  // Taking from an empty stock leaves -1 and counts one use, so the 3 that arrive make 2. Only
  // arrivals of known items are announced.
  Profile::UpdateDailyItem("IGF-001", -1);
  Profile::UpdateDailyItem("IGF-001", 3);
  Profile::UpdateDailyItem("IEP-101", 2);
  Profile::UpdateDailyItem("unknown", 2);
  EXPECT_EQ(Profile::Milk(), 2);
  EXPECT_EQ(Profile::MilkUsed(), 1);
  // This item is announced but has no stock to count.
  EXPECT_EQ(Profile::GetItemCount("IEP-101"), 0);
  EXPECT_EQ(Heard(), (Texts{R"(//app/dailyitem_hud_refresh {"amount":3,"itemId":"IGF-001"})",
                            R"(//app/dailyitem_hud_refresh {"amount":2,"itemId":"IEP-101"})"}));

  Profile::UpdateItemCount("IGF-001", -3);
  // The first call takes the stock from 2 to -1. The second leaves it there instead of going on to
  // -4.
  Profile::UpdateItemCount("IGF-001", -3);
  EXPECT_EQ(Profile::Milk(), -1);
}

TEST_F(ProfileTest, ElementsAreGrantedByTheirType) {
  const auto grant = [](const char* id, const char* type) {
    // The amount comes from the last argument, 7, so 500 coins become 507 and 5 ladoos become 12.
    return Profile::UpdatePlayerDetails(GameElement::GetElementBy(id, type, 0, "coins", 0), 7);
  };
  EXPECT_TRUE(grant("a", "coins") && grant("b", "ladoos") && grant("IGF-008", "item"));
  // An item without a stock goes to the unlocked list like a character or a theme.
  EXPECT_TRUE(grant("IEP-101", "item") && grant("IGC-002", "character") && grant("IET-003", "theme"));
  // Types are matched with their case, an item must be a known daily item, and a null element is
  // refused.
  EXPECT_FALSE(grant("c", "Coins") || grant("no daily item", "item") || Profile::UpdatePlayerDetails(nullptr, 1));

  EXPECT_EQ(Balances(), std::pair(507, 12));
  EXPECT_EQ(Profile::Soap(), 7);
  EXPECT_EQ(Profile::UnlockedItems(), (Texts{"IGC-001", "IET-001", "IEP-101", "IGC-002", "IET-003"}));
}

TEST_F(ProfileTest, OwnedNamesLeaveOutPlacesAndUnknownIds) {
  // The four ids are an outfit, an unknown id, a travel place and a theme. Together with the two
  // the player starts with, that makes two outfits and two themes.
  for (const char* id : {"IGC-002", "IGC-999", "IET-101", "IET-002"}) Profile::AddToUnlockedItems(id);
  EXPECT_EQ(Profile::TotalOutfitssOwned(), 2);
  EXPECT_THAT(Profile::CharactersOwned(), testing::SizeIs(2));
  EXPECT_THAT(Profile::ThemesOwned(), testing::ElementsAre(testing::_, "Holi"));
}

TEST_F(ProfileTest, MilestonesAreAnnouncedOnce) {
  Listen("//app");
  Listen("//mission");
  Profile::SetGotAllOutfits(true);
  // The second round repeats the same calls and must add no further message.
  for (int i = 0; i < 2; ++i) {
    Profile::AddToUnlockedItems("IGC-001");
    Profile::AddToCompletedMissions("m1");
  }
  EXPECT_EQ(Heard(), (Texts{"//app/got_everything", R"(//mission/complete {"mid":"m1"})"}));
}

TEST_F(ProfileTest, IdListsCanBeEmptiedAgain) {
  Profile::AddToNewlyUnlockedItem("a");
  Profile::AddToNewlyUnlockedItem("b");
  Profile::RemoveNewlyUnlockedItem("a");
  Profile::AddToSeenOffers("offer");
  // The restart shows that both lists were saved, including the removal of a.
  Restart();
  EXPECT_FALSE(Profile::IsNewlyUnlocked("a"));
  EXPECT_TRUE(Profile::IsNewlyUnlocked("b") && Profile::IsOfferSeen("offer"));

  Profile::ClearNewlyUnlockedItem();
  Profile::ClearSeenOffers();
  EXPECT_FALSE(Profile::IsNewlyUnlocked("b") || Profile::HasSeenOffers());
}

TEST_F(ProfileTest, EveryPartyFromTheTenthAsksForTheChefAchievement) {
  Texts unlocked;
  ProfileHooks::UnlockAchievement = [&](const std::string& id) { unlocked.push_back(id); };
  // An empty id in the settings falls back to the one built into GameConfig.
  Use<GameSettingsManager>(R"({"ach_chf": ""})");
  Profile::UpdateBirthdayCount(9);
  Profile::UpdateBirthdayCount(1);
  Use<GameSettingsManager>(R"({"ach_chf": "from the settings"})");
  // The totals are 9, 10 and 11. Nothing remembers an earlier unlock, so the tenth and the
  // eleventh party each ask, with the id valid at that moment.
  Profile::UpdateBirthdayCount(1);
  EXPECT_EQ(unlocked, (Texts{GameConfig::AchievementsChefUnlockId(), "from the settings"}));
}

TEST_F(ProfileTest, ScriptsReachTheProfileAndThePlayerDocument) {
  // The script reaches the live profile under the name playerProfile, so this has to come before
  // it is created.
  ConnectProfile();
  const auto script = GameScriptManager::CreateScript("profile", R"(
    playerProfile.CurrentRoom = "Kitchen"
    playerProfile.IsBedroomLightOff = true
    playerProfile.UpdateCoins(playerProfile.Ladoos)
    playerProfile.UpdateTajTravelCount(2)
    playerProfile.UpdateDailyItem("IGF-002", 4)
    playerProfile.Save()
    function describe(player)
      player.GameData.Balloon = 3
      return player.FullName .. " at level " .. playerProfile.PlayerLevel.Level
    end)");
  // The document brings its own empty game data, so the counter set by the script is written into
  // it.
  const auto player = MakeModel<Player>(Json::Parse(R"({"nm": "Rud", "nms": 7, "gd": {}})").AsObject());
  EXPECT_EQ(script->Execute<std::string>("describe", {player}), "Rud#7 at level 1");
  EXPECT_EQ(Json(player->GameDataDoc()).Serialize(), R"({"cT_balloon":3})");

  EXPECT_EQ(Profile::CurrentRoom(), "Kitchen");
  // The stored key says on while the property says off: true under this key means a dark room.
  EXPECT_TRUE(Storage().GetBool("is_bedroom_light_on"));
  // The script adds the 5 ladoos as coins to the starting 500.
  EXPECT_EQ(Profile::Coins(), 505);
  EXPECT_EQ(Profile::GetItemUseCount("IET-101"), 2);
  EXPECT_EQ(Profile::Biscuit(), 4);
}

}  // namespace
}  // namespace tollimo
