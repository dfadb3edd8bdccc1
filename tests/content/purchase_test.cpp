/*
 * Buys game elements at set prices and checks what is charged, granted, saved and reported.
 * Purchases take two routes: the Store's static calls, which report nothing, and the methods of
 * the outfit and theme themselves, which go through ContentHooks::ReportPurchase. The fixture
 * fetches its items once, and they take their prices from the element table loaded last, so a test
 * can reprice them under the same pointers. Tests load prices first, set balances next, and only
 * then buy.
 */
#include <fmt/format.h>

#include "content/content_hooks.h"
#include "content/content_test.h"
#include "content/daily_item.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "content/store.h"
#include "content/travel_location.h"
#include "framework/storage/json_local_storage.h"
#include "profile/profile_hooks.h"

namespace tollimo {

namespace {

using testing::ElementsAre;
using testing::Pair;

class PurchaseTest : public ContentTest {
 protected:
  PurchaseTest() {
    // The lambda holds this, so it may run only while the fixture lives. A report reads like
    // "IGC-002 collectible 3".
    ContentHooks::ReportPurchase = [this](const std::string& id, const std::string& currency, int cost) {
      reports.push_back(fmt::format("{} {} {}", id, currency, cost));
    };
  }

  /// Gives a biscuit, a toy, a potion, an outfit, a theme and a place the same price list.
  static void PriceAllAt(const std::string& prices) {
    // Doubled braces are fmt's escape for literal ones. The prices go in unparsed, so an empty
    // string gives an empty list and two comma-joined entries give a list of two.
    std::string records = fmt::format(R"({{"_id": "IGF-002", "ic": true, "co": [{}]}})", prices);
    for (const char* id : {"IEP-101", "IEP-401", "IGC-002", "IET-003", "IET-101"}) {
      records += fmt::format(R"(, {{"_id": "{}", "co": [{}]}})", id, prices);
    }
    Use<GameElementManager>(records);
  }

  const std::shared_ptr<DailyItem> biscuit = DailyItemManager::GetDailyItem("IGF-002");
  const std::shared_ptr<DailyItem> toy = DailyItemManager::GetDailyItem("IEP-101");
  const std::shared_ptr<DailyItem> potion = DailyItemManager::GetDailyItem("IEP-401");
  const std::shared_ptr<Outfit> outfit = WardRobeManager::GetOutfitById("IGC-002");
  const std::shared_ptr<GameTheme> theme = GameThemeManager::GetGameTheme("IET-003");
  std::vector<std::string> reports;
};

TEST_F(PurchaseTest, TheFirstEntryIsThePrice) {
  // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A value too large for int
  // is held at INT_MAX. An unknown collectible id falls back to the coin picture, and an empty
  // list means 0 coins.
  const struct {
    const char *prices, *currency;
    int value;
    const char* image;
    bool affordable;
  } cases[] = {
      {R"({"c": "coins", "v": 50})", "coins", 50, "Coin_icon", true},
      {R"({"c": "coins", "v": 51})", "coins", 51, "Coin_icon", false},
      {R"({"c": "coins", "v": 1e30})", "coins", INT_MAX, "Coin_icon", false},
      {R"({"c": "ladoos", "v": 2.5})", "ladoos", 2, "Laddoo_icon", true},
      {R"({"c": "ladoos", "v": 3.5}, {"c": "coins", "v": 1})", "ladoos", 4, "Laddoo_icon", false},
      {R"({"c": "collectible", "v": 99, "i": "IRP-003"})", "collectible", 99, "Collectible_Star", true},
      {R"({"c": "collectible", "v": 99, "i": "IRP-999"})", "collectible", 99, "Coin_icon", true},
      {"", "coins", 0, "Coin_icon", true},
  };
  // Balances sit on the edge of the prices: 50 coins cover 50 but not 51, and 3 ladoos cover 2.5
  // but not 3.5. The collectible price of 99 passes CanPurchase whatever the balances.
  SetBalances(50, 3);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.prices);
    PriceAllAt(row.prices);
    EXPECT_EQ(biscuit->CurrencyTypeStr(), row.currency);
    EXPECT_EQ(biscuit->CurrencyValue(), row.value);
    EXPECT_EQ(biscuit->CurrencyImage(), row.image);
    EXPECT_EQ(biscuit->CanPurchase(), row.affordable);
  }
  // The last row left the price list empty, so these are the defaults. The outfit says "coins" but
  // the theme and the place say "coin", so a comparison with one spelling misses the other.
  EXPECT_EQ(outfit->CurrencyTypeStr(), "coins");
  EXPECT_EQ(theme->CurrencyTypeStr(), "coin");
  EXPECT_EQ(TravelLocationManager::GetTravelLocation("IET-101")->CurrencyTypeStr(), "coin");
}

TEST_F(PurchaseTest, OneCoinShortBuysNothing) {
  PriceAllAt(R"({"c": "coins", "v": 30})");
  SetBalances(29, 99);
  const std::string before = LocalStorage::Instance().GetSerializedDataJSON();
  // The || operator stops at the first true, so this passes only if all three purchases were tried
  // and refused. The 99 ladoos must not stand in for the missing coin.
  EXPECT_FALSE(Store::PurchaseDailyItem(biscuit) || Store::PurchasePower(potion) || Store::PurchaseTheme(theme));
  EXPECT_FALSE(outfit->PurchaseOutfitWithInGameCurrency() || theme->PurchaseWithInGameCurrency());
  EXPECT_EQ(LocalStorage::Instance().GetSerializedDataJSON(), before);
  EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(PurchaseTest, TheStoreCountsConsumablesOwnsTheRestAndReportsNothing) {
  PriceAllAt(R"({"c": "coins", "v": 30})");
  // Six purchases at 30 use up all 180 coins. The second toy is charged although the first already
  // made it owned, and it adds no second entry to the unlocked items.
  SetBalances(180, 5);
  for (const auto& item : {biscuit, biscuit, toy, toy}) EXPECT_TRUE(Store::PurchaseDailyItem(item));
  EXPECT_TRUE(Store::PurchasePower(potion));
  EXPECT_TRUE(Store::PurchaseTheme(theme));

  LocalStorage::Instance().Initialize();
  EXPECT_THAT(Balances(), Pair(0, 5));
  EXPECT_EQ(PlayerProfile::GetItemCount("IGF-002"), 2);
  // The first two ids were not bought here; the player has them from the start. The biscuits show
  // up as a count of 2 instead of an entry.
  EXPECT_THAT(PlayerProfile::UnlockedItems(), ElementsAre("IGC-001", "IET-001", "IEP-101", "IET-003"));
  EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(PurchaseTest, AnItemWithoutAnElementIsNotSold) {
  // An empty price list costs 0 and is affordable, so a missing element has to be refused on its
  // own account or the toy would go for nothing.
  Use<GameElementManager>("");
  EXPECT_FALSE(Store::PurchaseDailyItem(toy));
  EXPECT_FALSE(toy->IsPurchased());
}

TEST_F(PurchaseTest, OtherCurrenciesAreFreeInTheStoreButCostLadoosInTheWardrobe) {
  PriceAllAt(R"({"c": "collectible", "v": 3, "i": "IRP-001"})");
  SetBalances(100, 5);
  EXPECT_TRUE(Store::PurchaseDailyItem(toy));
  EXPECT_THAT(Balances(), Pair(100, 5));

  // The outfit takes the 3 from the ladoos, 5 down to 2, and the theme at 3 is then refused. The
  // report still names the listed currency, not the one charged.
  EXPECT_TRUE(outfit->PurchaseOutfitWithInGameCurrency());
  EXPECT_FALSE(theme->PurchaseWithInGameCurrency());
  EXPECT_THAT(Balances(), Pair(100, 2));
  EXPECT_TRUE(outfit->IsPurchased() && !theme->IsPurchased());
  EXPECT_THAT(reports, ElementsAre("IGC-002 collectible 3"));
}

TEST_F(PurchaseTest, ThePriceDoesNotReachTheSaveBeforeWhatItBuys) {
  // No balance is set: the starting coins must be exactly 500, since 0 remain at the end.
  PriceAllAt(R"({"c": "coins", "v": 500})");
  const auto saved = [] { return engine::ReadFile(JSONLocalStorage::FilePath()); };
  const auto before = saved();
  // The report is made between paying and owning.
  std::optional<std::string> midway;
  ContentHooks::ReportPurchase = [&](const std::string&, const std::string&, int) { midway = saved(); };
  EXPECT_TRUE(theme->PurchaseWithInGameCurrency());
  // Were the file written with the price alone, a crash at this moment would leave the player
  // charged without the theme.
  EXPECT_EQ(midway, before);

  LocalStorage::Instance().Initialize();
  EXPECT_TRUE(theme->IsPurchased());
  EXPECT_EQ(PlayerProfile::Coins(), 0);
}

TEST_F(PurchaseTest, TheGiftIsFreeAndTheBackendHearsOfIt) {
  const auto gift = WardRobeManager::OutfitUnlockableWithFB();
  ASSERT_TRUE(gift);
  bool ownedAtUpdate = false;
  // Ownership is read inside the hook, because checking it after UnlockAsGift would not show that
  // it was set before the update went out.
  ProfileHooks::PlayerUpdate = [&](const auto&) { ownedAtUpdate = gift->IsPurchased(); };
  const auto before = Balances();
  gift->UnlockAsGift();
  EXPECT_TRUE(ownedAtUpdate);
  EXPECT_EQ(Balances(), before);
  EXPECT_FALSE(WardRobeManager::OutfitUnlockableWithFB());
}

}  // namespace

}  // namespace tollimo
