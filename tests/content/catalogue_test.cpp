/*
 * Feeds small documents to the content managers and checks which record a lookup picks, how lists
 * are sorted and filtered, and how records join the player's profile and other tables. Tests that
 * deliver no document work on the built-in ones and change only the profile. Results are mostly
 * compared as lists of ids, in which a null pointer appears as "null". The last test writes the
 * synced file itself, because it has to drive the reading slice by slice.
 */
#include "content/collectible.h"
#include "content/content_test.h"
#include "content/daily_item.h"
#include "content/decorations.h"
#include "content/game_item.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "content/question.h"
#include "content/rules/player_levels.h"
#include "content/song.h"
#include "content/travel_location.h"
#include "framework/util/text.h"

namespace tollimo {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using CatalogueTest = ContentTest;

TEST_F(CatalogueTest, LookupsTakeTheFirstExactMatchAndNeverARecordWithoutItsId) {
  // The first record spells its key "id" where this table reads "_id", and the bare 7 is no record
  // at all. Of the two IGF-002 the first wins, hence the value 1.
  Use<GameElementManager>(R"({"id": "IGF-001", "tp": "item"}, 7, {"_id": "IGF-002", "tp": "item", "va": 1},
                             {"_id": "IGF-002", "tp": "item", "va": 2})");
  EXPECT_EQ(GameElementManager::GetGameElementById("IGF-002")->Value(), 1);
  for (const char* id : {"IGF-001", "igf-002", ""}) EXPECT_FALSE(GameElementManager::GetGameElementById(id)) << id;
  // The record without an id cannot be looked up but still counts towards its type, as does the
  // duplicate: 1 + 2 = 3.
  EXPECT_EQ(GameElementManager::GameElementTypeCount("item"), 3);
}

TEST_F(CatalogueTest, LaterPriceEntriesAnswerTheCurrencyQuestions) {
  Use<GameElementManager>(R"(
      {"_id": "A", "co": [{"c": "coins", "v": 0}, {"c": "collectible", "v": 4, "i": "IRP-003"}, {"c": "fb"},
                          {"c": "collectible", "v": 4, "i": "IRP-001"}]},
      {"_id": "B", "co": [{"c": "custom", "v": 0}]}, {"_id": "C", "co": "none"})");
  const auto all = GameElementManager::GameElements();
  EXPECT_THAT(IdsOf(GameElementManager::GetGameElementsByCurrencyType("collectible")), ElementsAre("A"));
  EXPECT_THAT(IdsOf(GameElementManager::GetGameElementWithCollectibleCurrency("IRP-003")), ElementsAre("A"));
  // Only the first collectible entry of a price is consulted, so A is found by IRP-003 and not by
  // IRP-001, which stands last.
  EXPECT_THAT(GameElementManager::GetGameElementWithCollectibleCurrency("IRP-001"), IsEmpty());
  EXPECT_THAT(Util::Select(all, &GameElement::IsFBUnlock), ElementsAre(true, false, false));
  EXPECT_THAT(Util::Select(all, &GameElement::IsCustomCurrency), ElementsAre(false, true, false));
  // A is not free although its first entry asks 0 coins, because later entries ask for more. C,
  // whose price is not a list, counts as free.
  EXPECT_THAT(Util::Select(all, [](const auto& each) { return each->Currency().IsFree(); }),
              ElementsAre(false, true, true));

  const auto made = GameElement::GetElementBy("IRC-900", "coins", 30, "ladoos", 2);
  EXPECT_EQ(made->ToString(), "[GameElement: Id=IRC-900, Type=coins, Description=, Value=30]");
  EXPECT_EQ(made->Currency().GetCurrencyByCurrencyType("ladoos")->Value(), 2);
}

TEST_F(CatalogueTest, OnlyAColourHasAParent) {
  // A colour finds its parent by number, so ICL-012 belongs to IGR-012. ICL-013 has no counterpart
  // and "IC" has no number, and both must give null instead of failing.
  Use<GameElementManager>(R"({"_id": "IGR-012"}, {"_id": "ICL-012", "tp": "color"}, {"_id": "IET-012", "tp": "theme"},
                             {"_id": "ICL-013", "tp": "color"}, {"_id": "IC", "tp": "color"})");
  EXPECT_THAT(IdsOf(Util::Select(GameElementManager::GameElements(), &GameElement::Parent)),
              ElementsAre("null", "IGR-012", "null", "null", "null"));
}

TEST_F(CatalogueTest, TheTutorialOpensOneItemOfEachKindThatItTeaches) {
  const auto dances = DailyItemManager::AllDanceItems().size();
  PlayerProfile::SetShouldShowTutorial(true);
  const auto open = [](const auto& items) { return IdsOf(Util::FilterList(items, &DailyItem::IsUnlocked)); };
  EXPECT_THAT(open(DailyItemManager::AllFoodItems()), ElementsAre("IGF-001"));
  EXPECT_THAT(open(DailyItemManager::AllBathItems()), ElementsAre("IGF-007"));
  EXPECT_THAT(IdsOf(DailyItemManager::AllUnlockedDanceItems()), ElementsAre("IEP-004"));
  EXPECT_THAT(IdsOf(DailyItemManager::AllUnlockedPianotems()), ElementsAre("IEP-201"));
  EXPECT_THAT(IdsOf(DailyItemManager::AllUnlockedNurseryItems()), ElementsAre("IEP-301"));
  // Learning items are not held back by the tutorial.
  EXPECT_EQ(DailyItemManager::AllUnlockedLearnItems(), DailyItemManager::AllLearnItems());
  EXPECT_FALSE(DailyItemManager::HasUnlockedAllDances() || DailyItemManager::HasUnlockedAllSongs());

  PlayerProfile::SetShouldShowTutorial(false);
  EXPECT_EQ(DailyItemManager::AllUnlockedDanceItems().size(), dances);
  EXPECT_TRUE(DailyItemManager::HasUnlockedAllDances() && DailyItemManager::HasUnlockedAllSongs());
}

TEST_F(CatalogueTest, DailyItemsJoinTheProfileAndTheOtherTables) {
  Use<DailyItemManager>(R"({"id": "IGF-003", "ord": 3, "tp": "food", "action": "clean"},
                           {"id": "IGF-001", "ord": 1, "tp": "food", "action": "feed"},
                           {"id": "IGF-999", "ord": 2, "tp": "food", "action": "swim"})");
  Use<PlayerLevelManager>(R"({"lv": 4, "ui": ["IGF-003", "IGF-999"]})");
  const auto foods = DailyItemManager::AllFoodItems();
  EXPECT_THAT(IdsOf(foods), ElementsAre("IGF-001", "IGF-999", "IGF-003"));
  // Energy comes from the action table. IGF-003 is filed under "clean" here and "swim" is no known
  // action, so both read 0.
  EXPECT_THAT(Util::Select(foods, &DailyItem::Energy), ElementsAre(testing::Gt(0), 0, 0));
  // Level 4 names both IGF-003 and IGF-999, yet only IGF-003 takes its level from there.
  EXPECT_THAT(Util::Select(foods, &DailyItem::UnlockLevel), ElementsAre(0, 0, 4));
  EXPECT_THAT(Util::Select(foods, &DailyItemManager::GetUsedEventForItem),
              ElementsAre("//kitchen/milk_used", "", "//kitchen/sandwich_used"));

  PlayerProfile::SetItemUseCount("IGF-001", 5);
  PlayerProfile::SetItemUseCount("IGF-003", 2);
  // Sorted by uses, fewest first: 0, 2 and 5. An item without a stored count reads as 0.
  EXPECT_THAT(IdsOf(DailyItemManager::LeastUsedFoodItems()), ElementsAre("IGF-999", "IGF-003", "IGF-001"));
}

TEST_F(CatalogueTest, CardsAndCollectiblesComeInTheirOrder) {
  // Types match by exact case, so D with "Game" is in the full list but among neither the games
  // nor the ads.
  Use<GameItemManager>(R"({"id": "B", "ord": 2, "tp": "game"}, {"id": "A", "ord": 1, "tp": "game"},
                          {"id": "D", "ord": 4, "tp": "Game"}, {"id": "C", "ord": 3, "tp": "ad"})");
  EXPECT_THAT(IdsOf(GameItemManager::AllItems()), ElementsAre("A", "B", "C", "D"));
  EXPECT_THAT(IdsOf(GameItemManager::AllGameItems()), ElementsAre("A", "B"));
  EXPECT_THAT(IdsOf(GameItemManager::AllAdItems()), ElementsAre("C"));

  Use<CollectibleManager>(R"({"id": "IRP-009", "ord": 4}, {"id": "IRP-003", "ord": 3}, {"id": "IRP-001", "ord": 1},
                             {"id": "IRP-002", "ord": 2})");
  PlayerProfile::SetHats(5);
  PlayerProfile::SetBats(6);
  PlayerProfile::SetStars(7);
  // In order the ids are IRP-001, 002, 003 and 009, which gives hats 5, bats 6 and stars 7.
  // IRP-009 has no balance of its own and reads 0.
  EXPECT_THAT(Util::Select(CollectibleManager::AllCollectibles(), &Collectible::CollectibleCount),
              ElementsAre(5, 6, 7, 0));
}

TEST_F(CatalogueTest, OutfitsOfAllAvatarsAreMergedInOrder) {
  // Avatar 3 has no outfit list and simply adds nothing. The order runs across avatars, so B of
  // avatar 2 lands between the two outfits of avatar 1.
  Use<WardRobeManager>(R"({"id": 1, "Outfit": [{"id": "C", "ord": 3}, {"id": "IGC-001", "ord": 1, "nm": "Plain"}]},
                          {"id": 2, "Outfit": [{"id": "B", "ord": 2, "nm": "Fancy"}]}, {"id": 3})");
  const auto outfits = WardRobeManager::AllOutfits();
  EXPECT_THAT(IdsOf(outfits), ElementsAre("IGC-001", "B", "C"));
  EXPECT_THAT(Util::Select(outfits, &Outfit::IsSelected), ElementsAre(true, false, false));
  EXPECT_EQ(WardRobeManager::GetOutfitByName("Fancy")->parent.lock()->Id(), 2);
  EXPECT_FALSE(WardRobeManager::GetOutfitByName("fancy"));
}

TEST_F(CatalogueTest, SuggestionsSkipOwnedOutfitsButNotOwnedThemes) {
  PlayerProfile::SetCurrentOutfitId("IGC-002");
  const std::vector<std::string> outfits = {"IGC-001", "IGC-999", "IGC-002", "IGC-003"};
  EXPECT_EQ(WardRobeManager::GetUnPurchasedOutfit(outfits), "IGC-003");
  for (const auto& outfit : WardRobeManager::AllOutfits()) {
    if (outfit->Id() != "IGC-005") PlayerProfile::UnlockCharacter(outfit->Id());
  }
  // With a list given, the answer comes from that list or not at all: IGC-005 is still for sale
  // but is not named in it. Without a list it is found.
  EXPECT_EQ(WardRobeManager::GetUnPurchasedOutfit(outfits), std::nullopt);
  EXPECT_EQ(WardRobeManager::GetUnPurchasedOutfit()->Id(), "IGC-005");

  for (const auto& theme : GameThemeManager::AllThemesExcept("IET-004")) PlayerProfile::UnlockCharacter(theme->Id());
  // IET-002 was unlocked just above and is still returned, so the form with a list does not ask
  // about ownership. The form without one does, and finds IET-004.
  EXPECT_EQ(GameThemeManager::GetUnPurchasedGameTheme({"IET-001", "IET-999", "IET-002"}), "IET-002");
  EXPECT_EQ(GameThemeManager::GetUnPurchasedGameTheme()->Id(), "IET-004");
}

TEST_F(CatalogueTest, APieceWithoutAColourIsWhite) {
  Use<CakeDecorationManager>(R"({"id": "A", "type": "icing", "color": {"r": 1, "g": 0.5, "b": 0}}, {"id": "B"})");
  EXPECT_THAT(IdsOf(CakeDecorationManager::IcingItems()), ElementsAre("A"));
  // The document gives only red, green and blue; the alpha of 1 is filled in.
  EXPECT_EQ(CakeDecorationManager::GetCakeItemById("A")->IcingColor(), (engine::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(CakeDecorationManager::GetCakeItemById("B")->IcingColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(CatalogueTest, AQuestionsAnswerIsItsFirstRightOption) {
  Use<QuestionManager>(R"({"id": "Bare", "seq": 3}, {"id": "Wrong", "seq": 2, "optn": [{"img": "a"}]},
      {"id": "Two", "seq": 1, "optn": [{"img": "a"}, 5, {"img": "b", "isans": true}, {"img": "c", "isans": true}]})");
  const auto questions = QuestionManager::AllQuestions();
  ASSERT_THAT(IdsOf(questions), ElementsAre("Two", "Wrong", "Bare"));
  // The 5 is no option and is dropped, which puts "b" at index 1. It is the first of two marked
  // right, so "c" is never the answer.
  EXPECT_EQ(questions[0]->CorrectAnswer(), questions[0]->Options().at(1));
  EXPECT_EQ(questions[0]->CorrectAnswer()->parent.lock(), questions[0]);
  EXPECT_FALSE(questions[1]->CorrectAnswer() || questions[2]->CorrectAnswer());
}

TEST_F(CatalogueTest, NotesFollowTheSongsTempoOrTheirOwn) {
  Use<SongManager>(R"({"Id": "Free", "ord": 2, "Notes": [{"Tempo": 0.5}, {"Tempo": 0.25}, {"Tempo": 1}]},
      {"Id": "Even", "ord": 1, "Tempo": 0.5, "Notes": [{"Tempo": 9}, {}, {}]}, {"Id": "Silent", "ord": 3})");
  // With a tempo of its own, "Even" spaces its notes by 0.5 from 0 and ignores the note that says
  // 9. "Free" has none, so each note adds its own: 0.5, then 0.75, then 1.75.
  EXPECT_THAT(Util::Select(SongManager::AllSongs(), &Song::NoteTimes),
              ElementsAre(ElementsAre(0, 0.5, 1), ElementsAre(0.5, 0.75, 1.75), IsEmpty()));
  PlayerProfile::AddFeatureToInventory("Free");
  EXPECT_THAT(IdsOf(SongManager::AllPurchasedSongs()), ElementsAre("Free"));
}

// A synced list of thousands of places is read over several frames, and one that is broken leaves the built-in list.
TEST_F(CatalogueTest, ASyncedCatalogueIsReadASliceAtATimeAndABrokenOneLeavesTheBuiltIn) {
  const std::size_t builtIn = TravelLocationManager::AllTravelLocations().size();
  const fs::path synced = engine::Resources::DataFolder() / TravelJSONFields::JSONFileName;
  const auto load = [&](const std::string& text) {
    // Without this, the list already in memory would stand in the way of the new file.
    TravelLocationManager::Instance().Clear();
    EXPECT_TRUE(engine::ReplaceFile(synced, text));
    const auto slices = TravelLocationManager::LoadInSlices();
    // Starts at 1 because the call that finishes the reading ends the loop without being counted.
    int calls = 1;
    // A time already up still reads a slice, so each call gets further.
    while (!slices(std::chrono::steady_clock::now())) ++calls;
    return calls;
  };

  std::string places;
  // Numbered downwards, with "Home" of order 0 added last, so the first and last names below prove
  // that the list was sorted after reading.
  for (int n = 20'000; n > 0; --n) places += Util::Format(R"({{"id":"IET-{0}","ord":{0},"nm":"Place {0}"}},)", n);
  const int calls = load(R"({"locations": [)" + places + R"({"id":"IET-0","ord":0,"nm":"Home"}]})");
  EXPECT_GT(calls, 1);
  const auto all = TravelLocationManager::AllTravelLocations();
  ASSERT_EQ(all.size(), 20'001u);
  EXPECT_EQ(all.front()->Name(), "Home");
  EXPECT_EQ(all.back()->Name(), "Place 20000");

  // Broken in four ways: cut off in the middle, without the expected key, not an object, and
  // empty.
  for (const std::string broken : {R"({"locations": [{"id":"IET-1",)", R"({"places": []})", "[]", ""}) {
    load(broken);
    EXPECT_EQ(TravelLocationManager::AllTravelLocations().size(), builtIn) << broken;
  }
  EXPECT_THAT(LogText(), HasSubstr("Passing over the synced jsons/TravelLocations: The JSON text ends too soon"));
}

}  // namespace

}  // namespace tollimo
