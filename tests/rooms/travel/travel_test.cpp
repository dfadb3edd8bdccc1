#include "character/character_test.h"
#include "content/travel_location.h"
#include "rooms/travel/travel_loader.h"
#include "rooms/travel/travel_popup_script.h"

namespace tollimo {
namespace {

class Travel : public CharacterTest {
 protected:
  static void TapPlace(const std::string& id) {
    pilot::Tap("TravelButton");
    pilot::Wait(1);
    pilot::Tap(id);
    pilot::Wait(1);
  }
};

TEST_F(Travel, AFareIsTakenFromItsOwnCurrency) {
  const struct {
    std::string id, currency;
    int coins, ladoos;
  } trips[] = {{"IET-101", "ladoos", 3, 0}, {"IET-102", "coins", 0, 3}, {"IET-103", "fb", 3, 3}};
  Launch();
  for (const auto& trip : trips) {
    const auto price = GameElementManager::GetGameElementById(trip.id)->Price();
    price->Set("c", trip.currency);
    price->Set("v", 3);
    PlayerProfile::SetCoins(3);
    PlayerProfile::SetLadoos(3);
    TapPlace(trip.id);
    EXPECT_EQ(pilot::Room(), "Travel");
    EXPECT_EQ(PlayerProfile::Coins(), trip.coins) << trip.currency;
    EXPECT_EQ(PlayerProfile::Ladoos(), trip.ladoos) << trip.currency;
    GoTo(RoomNames::Default);
  }
}

TEST_F(Travel, AnOfferLeadsToTheTripOnlyOnceTheFareCanBePaid) {
  Launch();
  PlayerProfile::SetCoins(49);
  TapPlace("IET-102");
  pilot::Tap("ParentalGate/CloseButton");
  TravelPopupScript& popup = *GameSceneManager::Instance->TravelPopup->Get<TravelPopupScript>();
  popup.OnInappPurchased(true, PurchaseStatus::Success);
  PlayerProfile::UpdateCoins(1);
  popup.OnInappPurchased(false, PurchaseStatus::Success);
  EXPECT_EQ(pilot::Room(), "LivingRoom");

  popup.OnInappPurchased(true, PurchaseStatus::Success);
  EXPECT_EQ(pilot::Picture("BG"), "Bg_Eiffel");
  EXPECT_EQ(PlayerProfile::Coins(), 0);
}

TEST_F(Travel, ASuggestedTripIsFreeAndTheCloseButtonEndsIt) {
  Launch();
  const int coins = PlayerProfile::Coins();
  GameSceneManager::Instance->UseItem("Atlantis", "Travel", "");
  EXPECT_EQ(pilot::Room(), "LivingRoom");
  GameSceneManager::Instance->UseItem("IET-104", "Travel", "");
  pilot::Wait(3);
  EXPECT_EQ(pilot::Picture("BG"), "Bg_Egypt");
  EXPECT_EQ(PlayerProfile::Coins(), coins);
  pilot::Tap("TravelRoom/CloseButton");
  EXPECT_EQ(pilot::Room(), "LivingRoom");
}

TEST_F(Travel, ALoaderShowsItsButtonOnlyWhereTheFeatureBelongs) {
  const struct {
    const char* feature;
    RoomNames room;
    const char* theme;
    bool tutorial, shown;
  } cases[] = {
      {"travel", RoomNames::Default, "IET-002", false, true},   {"travel", RoomNames::Kitchen, "IET-001", false, false},
      {"IEP-103", RoomNames::Default, "IET-002", false, false}, {"IEP-103", RoomNames::Kitchen, "IET-002", false, true},
      {"travel", RoomNames::Default, "IET-001", true, false},
  };
  Launch();
  TravelLoader& loader = *pilot::Find("TravelLoader")->Get<TravelLoader>();
  for (const auto& each : cases) {
    GoTo(each.room);
    PlayerProfile::SetCurrentThemeId(each.theme);
    PlayerProfile::SetShouldShowTutorial(each.tutorial);
    loader.feature = each.feature;
    loader.ShowButton(false);
    loader.ShowButton(true);
    EXPECT_EQ(loader.Button->ActiveSelf(), each.shown) << each.feature << " in " << ToString(each.room);
  }
}

}  // namespace
}  // namespace tollimo
