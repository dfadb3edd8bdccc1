/*
 * Checks travel from the list of places to the room abroad: what a trip costs, when it may begin,
 * how a long list is shown and which pictures are let go. Each test launches the game itself and
 * mostly goes through the travel button, as a child would; suggestions and finished purchases are
 * handed in directly. Prices and places are altered in the shared catalogue before the popup is
 * opened.
 */
#include "character/character_test.h"
#include "content/travel_location.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/scroll_view.h"
#include "rooms/travel/travel_loader.h"
#include "rooms/travel/travel_popup_script.h"

namespace tollimo {
namespace {

class Travel : public CharacterTest {
 protected:
  // The first wait lets the popup open before a place is tapped, the second lets the trip or an
  // offer appear.
  static void TapPlace(const std::string& id) {
    pilot::Tap("TravelButton");
    pilot::Wait(1);
    pilot::Tap(id);
    pilot::Wait(1);
  }
};

TEST_F(Travel, AFareIsTakenFromItsOwnCurrency) {
  // The numbers are what is left of 3 coins and 3 ladoos after a fare of 3. A fare in ladoos
  // leaves 3 and 0, one in coins leaves 0 and 3, and one in "fb" touches neither.
  const struct {
    std::string id, currency;
    int coins, ladoos;
  } trips[] = {{"IET-101", "ladoos", 3, 0}, {"IET-102", "coins", 0, 3}, {"IET-103", "fb", 3, 3}};
  Launch();
  for (const auto& trip : trips) {
    const auto price = GameElementManager::GetGameElementById(trip.id)->Price();
    price->Set("c", trip.currency);
    price->Set("v", 3);
    // Both purses are refilled each round, so that one trip's fare doesn't show in the next
    // result.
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
  // One coin short of the fare of 50, so the tap leads to the parental gate and not to the trip.
  PlayerProfile::SetCoins(49);
  TapPlace("IET-102");
  pilot::Tap("ParentalGate/CloseButton");
  TravelPopupScript& popup = *GameSceneManager::Instance->TravelPopup->Get<TravelPopupScript>();
  // A successful purchase is not enough by itself: the purse still holds 49.
  popup.OnInappPurchased(true, PurchaseStatus::Success);
  PlayerProfile::UpdateCoins(1);
  // The fare could be paid now, but the first argument is false, so he stays at home. Only the
  // call below meets both conditions, and it takes all 50.
  popup.OnInappPurchased(false, PurchaseStatus::Success);
  EXPECT_EQ(pilot::Room(), "LivingRoom");

  popup.OnInappPurchased(true, PurchaseStatus::Success);
  EXPECT_EQ(pilot::Picture("BG"), "Bg_Eiffel");
  EXPECT_EQ(PlayerProfile::Coins(), 0);
}

TEST_F(Travel, ASuggestedTripIsFreeAndTheCloseButtonEndsIt) {
  Launch();
  const int coins = PlayerProfile::Coins();
  // An unknown place is ignored and leaves him in the living room.
  GameSceneManager::Instance->UseItem("Atlantis", "Travel", "");
  EXPECT_EQ(pilot::Room(), "LivingRoom");
  GameSceneManager::Instance->UseItem("IET-104", "Travel", "");
  pilot::Wait(3);
  EXPECT_EQ(pilot::Picture("BG"), "Bg_Egypt");
  EXPECT_EQ(PlayerProfile::Coins(), coins);
  pilot::Tap("TravelRoom/CloseButton");
  EXPECT_EQ(pilot::Room(), "LivingRoom");
}

// A synced catalogue may list thousands of places: rows are made for those in view, and show each place as the list
// is scrolled to it, to the very last.
TEST_F(Travel, ALongListShowsEachPlaceInTheFewRowsItMakes) {
  Launch();
  // Each new place is a copy of a real one with its own id and name, so the remaining fields hold
  // values the list can already show.
  const JsonObject model = TravelLocationManager::GetTravelLocation("IET-104")->GetRaw();
  for (int n = 0; n < 500; ++n) {
    JsonObject record = model.ShallowCopy();
    record.Set(TravelJSONFields::Id, "IET-" + std::to_string(5000 + n));
    record.Set(TravelJSONFields::Name, "Place " + std::to_string(n));
    TravelLocationManager::Instance().Add(record);
  }
  pilot::Tap("TravelButton");
  pilot::Wait(1);
  TravelPopupScript& popup = *GameSceneManager::Instance->TravelPopup->Get<TravelPopupScript>();
  // More than 500 places share at most six rows, so rows have to be filled anew as the list moves.
  EXPECT_LE(popup.grid->object().Children().size(), 6u);
  EXPECT_TRUE(pilot::Visible("IET-101"));

  engine::ScrollView& list = *popup.scrollView;
  const float top = list.Offset(), row = popup.grid->cell_size.y;
  // The first move of all fits the list to its window, from the top.
  list.SetOffset(top + 1);
  // The added places begin at row 4, so row 404 holds number 400, IET-5400. The huge second value
  // is clamped to the end of the list, and 0 goes back to the top.
  for (const auto& [rows, shown] : {std::pair{404.f, "IET-5400"}, {1e6f, "IET-5499"}, {0.f, "IET-101"}}) {
    list.SetOffset(list.Clamped(top + rows * row));
    pilot::Wait(0.1f);
    EXPECT_TRUE(pilot::Visible(shown)) << shown;
  }
  list.SetOffset(top + 404 * row);
  pilot::Wait(0.1f);
  // A row that is used again must also pass on its new place when tapped, not just show it.
  pilot::Tap("IET-5401");
  ASSERT_TRUE(popup.SelectedLocation);
  EXPECT_EQ(popup.SelectedLocation->Name(), "Place 401");
}

// A place is a room of its own: what the room left showed is let go as it opens, as leaving any other room does, and
// not held beside the place's own pictures for as long as a picture out of view is kept.
TEST_F(Travel, APlaceLetsGoOfTheRoomLeftAsItOpens) {
  Launch();
  // A picture is uploaded by being drawn, so a frame is needed before the background can be asked
  // about.
  engine::Renderer::DrawFrame();
  const auto background = engine::Texture::Named("Bg_LivingRoom");
  ASSERT_TRUE(background->IsUploaded());
  pilot::Tap("TravelButton");
  pilot::Wait(1);
  // The popup only lies over the room, which is still in use, so its background must stay.
  engine::Renderer::DrawFrame();
  ASSERT_TRUE(background->IsUploaded());
  pilot::Tap("IET-101");
  // There is no wait after the tap: the picture must be gone as the place opens, not some time
  // later.
  ASSERT_EQ(pilot::Room(), "Travel");
  EXPECT_FALSE(background->IsUploaded());
  // Another frame shows that nothing still draws the old background and uploads it again.
  engine::Renderer::DrawFrame();
  EXPECT_FALSE(background->IsUploaded());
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
    // Written after the move, since a return to the living room can put the theme back to IET-001.
    PlayerProfile::SetCurrentThemeId(each.theme);
    PlayerProfile::SetShouldShowTutorial(each.tutorial);
    loader.feature = each.feature;
    // Hidden first, so that a button left over from the case before can't pass for one shown now.
    loader.ShowButton(false);
    loader.ShowButton(true);
    EXPECT_EQ(loader.Button->ActiveSelf(), each.shown) << each.feature << " in " << ToString(each.room);
  }
}

}  // namespace
}  // namespace tollimo
