/*
 * Checks which special offer is shown, what buying it costs and what it hands over. An offer's Lua
 * function isVisible decides its visibility from the profile and the offer's own record, and the
 * first visible offer not yet seen becomes the current one. Purchase then charges the player,
 * records the offer and its contents as owned, and puts new outfits and themes to use through the
 * content hooks. Tests about choosing load a table into the manager; those about buying mostly
 * build a single offer from JSON.
 */
#include "content/special_offer.h"

#include "content/content_hooks.h"
#include "content/content_test.h"
#include "profile/profile_hooks.h"

namespace tollimo {

namespace {

using testing::ElementsAre;
using testing::Pair;

class SpecialOfferTest : public ContentTest {
 protected:
  SpecialOfferTest() { ConnectProfile(); }

  static SpecialOfferItem Offer(const std::string& record) { return SpecialOfferItem(Json::Parse(record).AsObject()); }

  static std::string Current() {
    const auto offer = SpecialOfferManager::CurrentOffer();
    return offer ? offer->Id() : "none";
  }

  // The callback writes to a local variable, so it must run before Purchase returns. If it did
  // not, the result would stay empty and match no status.
  static std::optional<PurchaseStatus> Buy(SpecialOfferItem& offer) {
    std::optional<PurchaseStatus> outcome;
    offer.Purchase([&outcome](PurchaseStatus status, const std::string&) { outcome = status; });
    return outcome;
  }
};

TEST_F(SpecialOfferTest, TheCurrentOfferIsTheFirstThatIsVisibleAndUnseen) {
  // Visibility is worked out anew on each call: below 600 coins "Rich" is hidden, and at 600 it
  // takes over because it stands first. Marking an offer as seen passes the turn to the next.
  Use<SpecialOfferManager>(R"lua(
      {"_id": "Rich", "co": 600, "code": "function isVisible() return playerProfile.Coins >= offer.Cost end"},
      {"_id": "Always", "code": "function isVisible() return true end", "cts": [{"it": [{"ge": "IGC-002"}]}]})lua");
  EXPECT_EQ(Current(), "Always");
  EXPECT_TRUE(SpecialOfferManager::CurrentOfferContainsId("IGC-002"));
  PlayerProfile::SetCoins(600);
  EXPECT_EQ(Current(), "Rich");
  PlayerProfile::AddToSeenOffers("Rich");
  EXPECT_EQ(Current(), "Always");
  PlayerProfile::AddToSeenOffers("Always");
  EXPECT_EQ(Current(), "none");
  // The search covers the current offer alone, so once all are seen, the id is not found although
  // "Always" is still in the table.
  EXPECT_FALSE(SpecialOfferManager::CurrentOfferContainsId("IGC-002"));
}

TEST_F(SpecialOfferTest, ABrokenScriptHidesOnlyItsOwnOffer) {
  // The first five are hidden for different reasons: code that does not parse, no code, a raised
  // error, a function that asks for its own answer, and one that returns nothing. The
  // self-reference must be cut short, or evaluating it would not end.
  Use<SpecialOfferManager>(R"lua({"_id": "Syntax", "code": "function ("}, {"_id": "Silent"},
      {"_id": "Fails", "code": "function isVisible() error('no such luck') end"},
      {"_id": "Endless", "code": "function isVisible() return offer.IsVisible end"},
      {"_id": "Vague", "code": "function isVisible() end"},
      {"_id": "Sound", "code": "function isVisible() return true end"})lua");
  EXPECT_THAT(IdsOf(SpecialOfferManager::VisibleSpecialOfferItems()), ElementsAre("Sound"));
  EXPECT_THAT(LogText(), testing::HasSubstr("no such luck"));
}

TEST_F(SpecialOfferTest, AScriptReadsItsWholeRecordAndKeepsItsGlobals) {
  // The script's top level runs once and its globals last, so asked is 1 at the first check and 2
  // at the second. If the script were reloaded each time, asked would stay at 1 and "B" would not
  // appear. Lists count from 0, so Months[1] is 12, and absent fields read as nil instead of an
  // empty text.
  Use<SpecialOfferManager>(R"lua({"_id": "A", "ti": "First"},
      {"_id": "B", "ua": ["A"], "mine": 7, "sf": {"mth": [1, 12]}, "cts": [{"it": [{"ge": "IGC-002", "qty": 3}]}],
       "code": "asked = 0
                function isVisible()
                  asked = asked + 1
                  local item = offer.Contents[0].ContentItems[0]
                  return asked == 2 and item.Id == 'IGC-002' and item.Quantity == 3 and offer.GetInt('mine') == 7
                     and offer.ScheduleFilter.Months[1] == 12 and offer.UnlockedAfterOffers[0].Title == 'First'
                     and offer.Type == nil and offer.DefaultImageURL == nil and offer.ScheduleFilter.DaysOfWeek == nil
                end"})lua");
  EXPECT_EQ(Current(), "none");
  EXPECT_EQ(Current(), "B");
}

TEST_F(SpecialOfferTest, TheBuiltInOffersLeaveOnceTheyAreOwned) {
  SetBalances(100000, 100000);
  PlayerProfile::SetPlayerXP(1000);
  // No table was loaded, so these are the built-in offers. The size check below matters because
  // the loop would pass on an empty list.
  const auto offers = SpecialOfferManager::AllOffers();
  EXPECT_GE(offers.size(), 2u);
  for (const auto& offer : offers) {
    // The offers come up in list order, and buying one is enough to make way for the next; none is
    // marked as seen here.
    EXPECT_EQ(Current(), offer->Id());
    EXPECT_EQ(Buy(*offer), PurchaseStatus::Success);
  }
  EXPECT_EQ(Current(), "none");
}

TEST_F(SpecialOfferTest, TheFractionOfACostIsTestedButNotCharged) {
  // The check compares the full 10.5, so 10 ladoos are too few. With 11 the charge is the whole
  // part, 10, which leaves 1.
  auto offer = Offer(R"({"_id": "A", "co": 10.5, "cu": "ladoos"})");
  SetBalances(99, 10);
  EXPECT_EQ(Buy(offer), PurchaseStatus::Failure);
  EXPECT_FALSE(PlayerProfile::IsPurchased("A"));
  SetBalances(99, 11);
  EXPECT_EQ(Buy(offer), PurchaseStatus::Success);
  EXPECT_THAT(Balances(), Pair(99, 1));
  EXPECT_TRUE(PlayerProfile::IsPurchased("A"));

  auto foreign = Offer(R"({"_id": "B", "cu": "dollars"})");
  // CanPurchase agrees to this unknown currency but Purchase fails, so callers must go by the
  // status they get back.
  EXPECT_TRUE(foreign.CanPurchase());
  EXPECT_EQ(Buy(foreign), PurchaseStatus::Failure);
}

TEST_F(SpecialOfferTest, EveryDrawGrantsASet) {
  // A draw picks the first set whose running total exceeds it: 29 is below 30, while 30 already
  // belongs to the second. A draw of 100 exceeds no total and falls to the last set, so nobody
  // pays for nothing.
  const auto offer = Offer(R"({"cts": [{"tp": "first", "pr": 30}, {"tp": "last", "pr": 70}]})");
  EXPECT_THAT(
      Util::Select(std::vector{1, 29, 30, 99, 100}, [&offer](int draw) { return offer.ContentForDraw(draw)->Type(); }),
      ElementsAre("first", "first", "last", "last", "last"));
}

TEST_F(SpecialOfferTest, WhatIsBoughtIsWornAndShownAtOnce) {
  std::vector<std::string> shown;
  // Both hooks read the profile as they are called, which shows that the new outfit or theme is
  // stored before the hook asks the game to show it.
  ContentHooks::SetOutfit = [&](const auto&) { shown.push_back(PlayerProfile::CurrentOutfitId()); };
  ContentHooks::LoadNewTheme = [&] { shown.push_back(PlayerProfile::CurrentThemeId()); };
  auto offer = Offer(R"({"_id": "A", "co": 100, "cu": "coins", "cts": [{"pr": 100, "it": [
      {"ge": "IET-003", "tp": "theme"}, {"ge": "IGF-002", "tp": "item", "qty": 5}, {"ge": "IGC-002", "tp": "character"}]}]})");
  offer.Purchase();
  EXPECT_THAT(shown, ElementsAre("IET-003", "IGC-002"));
  // The offer's own id is recorded ahead of its contents, which follow in the order of the record.
  EXPECT_THAT(PlayerProfile::UnlockedItems(), ElementsAre("IGC-001", "IET-001", "A", "IET-003", "IGF-002", "IGC-002"));
  EXPECT_EQ(PlayerProfile::GetItemCount("IGF-002"), 0);
}

TEST_F(SpecialOfferTest, TheContentsChooseThePictureAndTheStorePage) {
  // The kind of the item inside picks the picture: a set typed "character" that holds an item uses
  // "it1", not "ch", and opens the store at IGF-008 rather than at its own IGF-001. A theme has no
  // picture but still leads to its page.
  const struct {
    const char *sets, *image, *element;
  } cases[] = {
      {R"({"tp": "character", "it": [{"tp": "character", "ge": "IGC-002"}]})", "portrait", "IGC-002"},
      {R"({"tp": "theme", "it": [{"tp": "theme", "ge": "IET-003"}]})", "", "IET-003"},
      {R"({"tp": "character", "it": [{"tp": "item", "ge": "IGF-001"}]})", "icon", "IGF-008"},
      {R"({"tp": "food"})", "", "null"},
      {"", "", "null"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.sets);
    const auto offer = Offer(R"({"cf": {"ch": "portrait", "it1": "icon"}, "cts": [)" + std::string(row.sets) + "]}");
    EXPECT_EQ(offer.ContentImageName(), row.image);
    EXPECT_THAT(IdsOf(std::vector{offer.GameElementToOpenStoreAt()}), ElementsAre(row.element));
  }
}

}  // namespace

}  // namespace tollimo
