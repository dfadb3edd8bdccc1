/*
 * Checks how a session turns broker messages into counts, and how those counts choose the next
 * suggestion. The fixture starts a session, the tests publish messages or change the profile, and
 * the results are read from the session's statistics or its queries. Suggestions combine a
 * category from the rules, the uses counted so far and what the player can afford. Ties are broken
 * by a choice that varies with the clock.
 */
#include <set>

#include "content/daily_item.h"
#include "content/rules/bubble_config.h"
#include "content/travel_location.h"
#include "engine/time/clock.h"
#include "profile/game_stats.h"
#include "profile/profile_hooks.h"
#include "profile/profile_test.h"
#include "profile/session_manager.h"

namespace tollimo {
namespace {

class SessionTest : public ProfileTest {
 protected:
  using Ids = std::set<std::string>;

  SessionTest() { session.StartSession(); }
  const GameStats& Stats() const { return *session.PlayerStats; }

  // The ids are pasted into the JSON as they are, so the caller must supply them with their quotes
  // and commas.
  void UseCategory(const std::string& type, const std::string& ids) {
    Use<BubbleConfigManager>(R"({"categories": [{"tp": ")" + type + R"(", "it": [)" + ids + "]}]}");
  }

  /// Everything that the query suggests when it is asked again and again.
  static Ids Suggestions(const std::function<std::string()>& query) {
    Ids seen;
    for (int i = 0; i < 100; ++i) {
      // Moving the clock lets tied items take turns, as a choice drawn from the time would repeat
      // while it stands still. A hundred askings make it unlikely that a candidate never shows up.
      engine::Clock::Skip(0.007);
      seen.insert(query());
    }
    return seen;
  }

  SessionManager session;
};

TEST_F(SessionTest, EachPathRaisesTheCountOfItsOwnItem) {
  struct Case {
    std::string path;
    // The ids expected to have a count afterwards, in the order of the game elements, because the
    // comparison is ordered.
    Texts ids;
    JsonObject parameters;
  };
  // Some paths need a parameter to find their item. A missing or unknown instrument, language or
  // place must raise nothing, while the sheep button raises two items at once. Places are sent by
  // name, not by id.
  const Case cases[] = {
      {"//kitchen/milk_used", {"IGF-001"}},
      {"//kitchen/biscuit_used", {"IGF-002"}},
      {"//kitchen/sandwich_used", {"IGF-003"}},
      {"//kitchen/donut_used", {"IGF-004"}},
      {"//kitchen/cake_used", {"IGF-005"}},
      {"//kitchen/chocolate_used", {"IGF-006"}},
      {"//washroom/toothpaste_used", {"IGF-007"}},
      {"//washroom/soap_used", {"IGF-008"}},
      {"//washroom/shampoo_used", {"IGF-009"}},
      {"//kitchen/dolly_used", {}},
      {"//kitchen/chocobar_used", {"IGF-011"}},
      {"//kitchen/cone_used", {"IGF-012"}},
      {"//home/bubble_tap", {"IEP-101"}},
      {"//home/whistle_tap", {"IEP-102"}},
      {"//home/football_tap", {"IEP-103"}},
      {"//home/bat_tap", {"IEP-104"}},
      {"//home/pichkari_tap", {"IEP-105"}},
      {"//home/balloon_tap", {"IEP-106"}},
      {"//home/TNT_tap", {"IEP-107"}},
      {"//home/punchbox_tap", {"IEP-108"}},
      {"//home/whistlebomb_tap", {"IEP-109"}},
      {"//music/playsong_tap", {"IEP-201"}, {{"INSTR", "GrandPiano"}}},
      {"//music/playsong_tap", {"IEP-202"}, {{"INSTR", "Xylophone"}}},
      {"//music/playsong_tap", {}},
      {"//nursery/musicbox_button_tap", {"IEP-301"}},
      {"//nursery/sheep_button_tap", {"IEP-302", "IEP-303"}},
      {"//nursery/blocks_button_tap", {"IEP-305"}, {{"LANG", "Hindi"}}},
      {"//nursery/blocks_button_tap", {}, {{"LANG", "Latin"}}},
      {"//travel/blocks_tap", {"IEP-306"}, {{"LOC", TravelLocationManager::GetTravelLocation("IET-102")->Name()}}},
      {"//travel/location_tap", {"IET-101"}, {{"LOC", TravelLocationManager::GetTravelLocation("IET-101")->Name()}}},
      {"//travel/location_tap", {}, {{"LOC", "Atlantis"}}},
  };
  const Texts everything = IdsOf(GameElementManager::GameElements());
  for (const Case& c : cases) {
    // A new session clears the counts, so each case sees only its own message.
    session.StartSession();
    MessageBroker::Publish(c.path, c.parameters);
    // Looking through all elements also catches a message that raises a wrong item besides the
    // right one.
    const auto raised =
        Util::FilterList(everything, [this](const std::string& id) { return Stats().GetItemValue(id) > 0; });
    EXPECT_EQ(raised, c.ids) << c.path;
  }
}

TEST_F(SessionTest, TheTutorialsMealsAreAnnouncedButDoNotCountAsMeals) {
  Listen("//app");
  PlayerProfile::SetShouldShowTutorial(true);
  MessageBroker::Publish("//kitchen/milk_used");
  PlayerProfile::SetShouldShowTutorial(false);
  MessageBroker::Publish("//kitchen/dolly_used");
  // Two messages were published, but only one update is announced, and neither counts as a meal.
  EXPECT_EQ(Heard(), Texts{"//app/sess_data_updated"});
  EXPECT_FALSE(session.HasEatenAtleast(1));

  MessageBroker::Publish("//kitchen/milk_used");
  EXPECT_TRUE(session.HasEatenAtleast(1));
  EXPECT_FALSE(session.HasCleanedAtleast(1) || session.HasDancedAtleast(1));
  EXPECT_EQ(Stats().GetTotalCount({"IGF-001", "IGF-010"}), 2);
}

TEST_F(SessionTest, OnlyEarningsAndThisRunsPurchasesAreNoted) {
  // Spending is left out of the wallet's count, which holds just the 3 gained afterwards.
  PlayerProfile::UpdateLadoos(-2);
  PlayerProfile::UpdateLadoos(3);
  EXPECT_EQ(Stats().Counters().Wallet()->Ladoos(), 3);

  // An empty list counts as not purchased.
  EXPECT_FALSE(Stats().HasPurchased({}));
  MessageBroker::Publish("//store/theme_purchased", "TP", "Holi");
  // A name that matches no outfit is ignored.
  MessageBroker::Publish("//store/character_purchased", "AP", "Nobody");
  EXPECT_TRUE(Stats().HasPurchasedAnyTheme({"IET-002"}));
  // Despite its name the check wants every listed theme. The player owns IET-001 from the start,
  // but did not buy it in this session.
  EXPECT_FALSE(Stats().HasPurchasedAnyTheme({"IET-002", "IET-001"}));
}

TEST_F(SessionTest, TheTimeChecksHoldWhileTheIntervalRuns) {
  engine::Clock::Skip(60);
  // The answer is true while no more than the interval has gone by, the opposite of what the name
  // suggests: true at 60 seconds, false at 61.
  EXPECT_TRUE(session.HasTimePassedSinceLastVideo(60));
  engine::Clock::Skip(1);
  EXPECT_FALSE(session.HasTimePassedSinceLastVideo(60));
  // A filled offer restarts the video's interval only. The other check still sees 61 seconds.
  MessageBroker::Publish("//lesscoin/fill_success");
  EXPECT_TRUE(session.HasTimePassedSinceLastVideo(60));
  EXPECT_FALSE(session.HasTimePassed(60));
}

TEST_F(SessionTest, TheLeastUsedAffordableFoodsTakeTurns) {
  // With 5 coins the first food is just affordable, the second is free and the third costs too
  // much. IGF-004 is missing from the elements and the last id is no daily item, so neither can be
  // suggested.
  Use<GameElementManager>(R"({"_id": "IGF-001", "co": [{"c": "coins", "v": 5}]}, {"_id": "IGF-002"},
                             {"_id": "IGF-003", "co": [{"c": "coins", "v": 6}]}, {"_id": "no daily item"})");
  UseCategory("eat", R"("IGF-001", "IGF-002", "IGF-003", "IGF-004", "no daily item")");
  const auto food = [this] { return session.GetLeastUsedItemForCoins("eat", 5); };
  EXPECT_EQ(Suggestions(food), (Ids{"IGF-001", "IGF-002"}));
  MessageBroker::Publish("//kitchen/milk_used");
  // One use puts the milk behind the food that has none.
  EXPECT_EQ(Suggestions(food), Ids{"IGF-002"});
  PlayerProfile::SetShouldShowTutorial(true);
  // During the tutorial the milk is suggested although it has been used more.
  EXPECT_EQ(Suggestions(food), Ids{"IGF-001"});

  // A negative budget rules out even the free food.
  EXPECT_EQ(session.GetLeastUsedItemForCoins("eat", -1), "");
  EXPECT_EQ(session.GetLeastUsedItemForCoins("no such type", 5), "");
}

TEST_F(SessionTest, AnItemThatNeedsAllTheEnergyLeftIsNotSuggested) {
  UseCategory("dance", R"("IEP-004")");
  // The item's energy is negative because it tires him. The energy left must exceed the cost, so
  // an equal amount gives no suggestion.
  const int cost = -DailyItemManager::GetDailyItem("IEP-004")->Energy();
  EXPECT_EQ(session.GetLeastUsedItemForEnergy("dance", cost), "");
  EXPECT_EQ(session.GetLeastUsedItemForEnergy("dance", cost + 1), "IEP-004");
}

TEST_F(SessionTest, OnlyTheToysOfTheThemeAreSuggested) {
  UseCategory("toy", R"("IEP-103", "IEP-104", "IEP-105", "IEP-106", "IEP-107", "IEP-108", "IEP-109")");
  // Each theme lets through its own part of the same category. IEP-107 and IEP-109 appear under
  // neither.
  EXPECT_EQ(Suggestions([this] { return session.GetLeastUsedToy(999, "IET-002", true, true, false); }),
            (Ids{"IEP-105", "IEP-106"}));
  EXPECT_EQ(Suggestions([this] { return session.GetLeastUsedToy(999, "IET-001", true, true, true); }),
            (Ids{"IEP-103", "IEP-104", "IEP-108"}));
}

TEST_F(SessionTest, ThePlaceOnShowIsNotSuggested) {
  UseCategory("travel", R"("IET-101", "IET-102")");
  const auto place = [this] { return session.GetLeastTravelledLocation("travel", 999); };
  EXPECT_EQ(Suggestions(place), (Ids{"IET-101", "IET-102"}));
  // The hook names the place now on show, which leaves one candidate of two.
  ProfileHooks::ShownTravelLocation = [] { return "IET-101"; };
  EXPECT_EQ(Suggestions(place), Ids{"IET-102"});
  // With nothing to spend, no place is suggested.
  EXPECT_EQ(session.GetLeastTravelledLocation("travel", 0), "");
}

}  // namespace
}  // namespace tollimo
