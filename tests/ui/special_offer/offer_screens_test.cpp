/*
 * Exercises special offers on two screens and the clock that decides when an offer may be seen.
 * Tests change an offer's price or currency, hand it to a screen, tap through the gate and any
 * video, and check the purchase and the published messages. The expiry test moves the clock
 * instead and follows one offer through its end, its rest and its return.
 */
#include "content/special_offer.h"
#include "engine/time/clock.h"
#include "shell/shell_test.h"
#include "ui/special_offer/offer_expiry.h"
#include "ui/special_offer/package_offer_template.h"
#include "ui/special_offer/special_offers_ui.h"

namespace tollimo {
namespace {

using pilot::Tap;
using pilot::Text;
using pilot::Visible;
using pilot::Wait;

class OfferScreensTest : public ShellTest {
 protected:
  static auto Offer(const char* id) { return SpecialOfferManager::SpecialOfferItemWithId(id); }
};

TEST_F(OfferScreensTest, ThePopupSellsTheOfferItShowsAfterAVideoForTheMissingCoins) {
  LaunchAtHome();
  const auto offer = Offer("OFFER-CRICKET");
  // The popup must sell the offer it was given, which can only be told apart if that isn't the
  // current one.
  ASSERT_NE(SpecialOfferManager::CurrentOffer(), offer);
  // The price is 20 and the player has 5, so 15 coins are missing and a video is offered before
  // the purchase can succeed.
  offer->Set("co", 20);
  PlayerProfile::SetCoins(5);
  Watch("//home/offerpurchase_successful?OFFER=OFFER-CRICKET");
  House().PackagePopup->Get<PackageOfferTemplate>()->SetItem(offer);
  House().PackagePopup->Show();
  Wait(0.5);
  Tap("BuyButton");
  PassGate();
  Wait(1);
  Tap("AlertPopup/PositiveButton");
  // Long enough for the video to play to its end and for the purchase to follow.
  Wait(7);
  EXPECT_TRUE(PlayerProfile::IsPurchased("IET-004"));
  EXPECT_EQ(published.size(), 1u);
}

TEST_F(OfferScreensTest, ALadooOfferThatIsTooDearOffersNoVideoForCoins) {
  LaunchAtHome();
  const auto offer = Offer("OFFER-CRICKET");
  offer->Set("cu", "ladoos");
  offer->Set("co", 20);
  PlayerProfile::SetLadoos(5);
  // With no coins either, a check that looked at the wrong currency would offer the video; the
  // offer must fail and take none of the 5 ladoos.
  PlayerProfile::SetCoins(0);
  Watch("//home/offerpurchase_failed?OFFER=OFFER-CRICKET");
  House().PackagePopup->Get<PackageOfferTemplate>()->SetItem(offer);
  House().PackagePopup->Show();
  Wait(0.5);
  EXPECT_EQ(pilot::Picture("BuyButton/Icon"), "Laddoo_icon");
  Tap("BuyButton");
  PassGate();
  Wait(1);
  EXPECT_FALSE(Visible("AlertPopup"));
  EXPECT_EQ(published.size(), 1u);
  EXPECT_EQ(PlayerProfile::Ladoos(), 5);
  EXPECT_FALSE(PlayerProfile::IsPurchased("IET-004"));
}

TEST_F(OfferScreensTest, AnOfferThatRanOutUnseenComesBackOnlyAfterTheRest) {
  LaunchAtHome();
  // The check must run between moving the clock and reading the time left, because it updates the
  // offers for the new hour.
  const auto leftAfterHours = [](int hours) {
    engine::Clock::Skip(hours * 3600);
    House().CheckForSpecialOffers();
    return offer_expiry::SecondsLeft("OFFER-ROYAL");
  };
  EXPECT_GT(leftAfterHours(11), 0);
  // It ends; the rest begins; the rest goes on.
  for (const int hours : {1, 0, 7}) EXPECT_EQ(leftAfterHours(hours), std::nullopt);
  // The 11 hours and 1 more end the 12 hour offer, the check with 0 hours starts the rest, and 7
  // and 1 more complete 8 hours of it. The offer then returns with its full 12 hours.
  EXPECT_EQ(leftAfterHours(1), 12 * 3600);
}

TEST_F(OfferScreensTest, TheSecondScreenShowsTheOffersLayoutAndHandsOverItsContent) {
  LaunchAtHome();
  auto& screen = BuildSpecialOffersUI(engine::Scene::Interface());
  std::string chosen;
  offer_expiry::Start("OFFER-CRICKET", 90000);
  screen.ShowOffer(Offer("OFFER-CRICKET"), [&](const auto& element) { chosen = element->Id(); });
  // Hours don't roll over into days: 90000 seconds are 25 hours. The label is read before any
  // waiting, while no second has passed.
  EXPECT_EQ(Text("TimerLabel"), "25:00:00");
  Wait(0.5);
  EXPECT_TRUE(Visible("offer_theme") && !Visible("offer_character"));
  EXPECT_EQ(pilot::Picture("offer_theme/Item1Sprite"), "Icon_CricketBat");
  Tap("ActionButton");
  EXPECT_EQ(chosen, "IET-004");

  // An empty callback is allowed: the button then simply closes the screen.
  screen.ShowOffer(Offer("OFFER-ROYAL"), {});
  Wait(0.5);
  EXPECT_TRUE(!Visible("offer_theme") && Visible("offer_character"));
  Tap("ActionButton");
  EXPECT_FALSE(screen.ActiveSelf());
}

}  // namespace
}  // namespace tollimo
