/*
 * Plays the wardrobe through the running game: trying outfits on, reading their pictures ahead,
 * arriving by an item's id, receiving the Facebook gift and buying a theme. What he wears on
 * screen and what the profile holds as current or purchased are separate, and many checks compare
 * the two. Input goes through named buttons and published messages; a few steps call the managers
 * directly to reach states that taps do not lead to here.
 */
#include <algorithm>

#include "character/character_test.h"
#include "content/game_theme.h"
#include "content/outfit.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/texture.h"
#include "rooms/wardrobe/theme_switcher.h"
#include "services/facebook/facebook_sdk.h"
#include "ui/alerts/popup_script.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

// The helpers wait a second after each action, so the next lookup meets a settled screen.
class Wardrobe : public CharacterTest {
 protected:
  static void Press(const std::string& name) {
    pilot::Tap(name);
    pilot::Wait(1);
  }
  static void Show(const std::string& id) {
    GameSceneManager::Instance->GoToItem(id, "Wardrobe");
    pilot::Wait(1);
  }
  // Three presses move from the current theme to the one that costs 500. The label is checked here
  // so that a changed order of themes shows up at this point and not as a puzzling failure in a
  // purchase.
  void OpenSwitcherAtCricketClub() {
    Launch();
    Press("WardRobeButton");
    Press("ThemeSwitcherButton");
    for (int i = 0; i < 3; ++i) Press("ThemeChangeButton");
    ASSERT_EQ(pilot::Text("ThemeStore/BuyButtonIconLabel"), "500");
  }
};

TEST_F(Wardrobe, WhatIsOnlyTriedOnComesOffAtTheDoorAndTheDirtComesBack) {
  // The meters must be stored before the launch, because the game starts from them. They make him
  // dirty, which the wardrobe hides while he is in it and which is back once he leaves.
  StoreMeters(0.9f, 0, 0.9f);
  Launch();
  Press("WardRobeButton");
  EXPECT_EQ(Wearing("skin"), "clean");
  // The drag brings the next outfit to the middle, which is enough to try it on. It is not bought,
  // so closing the wardrobe puts Everyday back on.
  pilot::Drag("IGC-002", {-130, 0});
  pilot::Wait(2);
  EXPECT_NE(Wearing("top"), "Everyday");
  Press("CharactersScreen/CloseButton");
  EXPECT_EQ(pilot::Room(), "LivingRoom");
  EXPECT_EQ(Wearing("top"), "Everyday");
  EXPECT_EQ(Wearing("skin"), "dirty");
}

TEST_F(Wardrobe, TheOutfitsBesideTheCardInTheMiddleAreReadBeforeATapPutsThemOn) {
  // As in a browser, with room for everything.
  engine::PicturesAhead::Within(std::size_t{1} << 30);
  // Works through the waiting pictures at once instead of over many frames. The limit on the steps
  // keeps a queue that never empties from hanging the test.
  const auto readAhead = [] {
    for (int slice = 0; slice < 100000 && engine::PicturesAhead::Waiting() > 0; ++slice) engine::PicturesAhead::Step();
  };
  // An id without an outfit, or an outfit without wardrobe pictures, gives an empty list. Since
  // all_of is true for an empty list, the callers assert that theirs is not empty.
  const auto wearing = [](const char* id) {
    const auto outfit = WardRobeManager::GetOutfitById(id);
    return outfit && outfit->WardRobeOutfit() ? MainController::instance->PicturesWearing(*outfit->WardRobeOutfit())
                                              : std::vector<std::shared_ptr<engine::Texture>>();
  };
  // Uploaded pictures count as read, because their bytes may have been released by then. The
  // stricter checks on BytesAhead alone are for pictures that must not have been drawn yet.
  const auto read = [](const std::vector<std::shared_ptr<engine::Texture>>& pictures) {
    return std::all_of(pictures.begin(), pictures.end(),
                       [](const auto& picture) { return picture->BytesAhead() > 0 || picture->IsUploaded(); });
  };
  Launch();
  Press("WardRobeButton");
  readAhead();
  const auto next = wearing("IGC-002");
  ASSERT_FALSE(next.empty());
  EXPECT_TRUE(std::all_of(next.begin(), next.end(), [](const auto& picture) { return picture->BytesAhead() > 0; }));
  // Two cards along is not yet.
  const auto later = wearing("IGC-004");
  ASSERT_FALSE(later.empty());
  EXPECT_FALSE(read(later));

  // Each tap moves what is read on with the middle, and what it puts on him stays read until it is drawn: the tap
  // brings its card to the middle before his pictures are drawn.
  Press("IGC-002");
  EXPECT_TRUE(std::all_of(next.begin(), next.end(), [](const auto& picture) { return picture->BytesAhead() > 0; }));
  Press("IGC-003");
  readAhead();
  EXPECT_TRUE(read(later));
  // The reader is shared by the whole process, so its list and its allowance are put back to
  // nothing for the tests that follow.
  engine::PicturesAhead::Expect({});
  engine::PicturesAhead::Within(0);
}

TEST_F(Wardrobe, AnElementOpensItsTabAndIsTriedOnWhileAnyOtherIdDoesNothing) {
  Launch();
  GameSceneManager::Instance->GoToWardRobe(GameElementManager::GetGameElementById("IGC-006"));
  pilot::Wait(2);
  EXPECT_EQ(Wearing("top"), "Cricketer");
  // An id that is no wardrobe element and an id that does not exist both leave the tried-on outfit
  // alone.
  for (const char* id : {"IGF-001", "nothing"}) Show(id);
  EXPECT_EQ(Wearing("top"), "Cricketer");

  // Trying on a theme takes the tried-on outfit off again and changes the background, while the
  // profile keeps its own theme.
  Show("IET-004");
  EXPECT_EQ(Wearing("top"), "Everyday");
  EXPECT_EQ(pilot::Picture("BG"), "Bg_Wardrobe_Cricket");
  EXPECT_EQ(PlayerProfile::CurrentThemeId(), "IET-001");
}

TEST_F(Wardrobe, TheGiftIsWornOnlyWhenItsMessageNamesItInTheWardrobe) {
  Launch();
  // Three messages that must not dress him: one sent before the wardrobe is open, one without an
  // id, and one whose id is a number instead of text.
  MessageBroker::Publish(Messages::FacebookConnectSuccess, "oid", "IGC-008");
  Press("WardRobeButton");
  MessageBroker::Publish(Messages::FacebookConnectSuccess);
  MessageBroker::Publish(Messages::FacebookConnectSuccess, "oid", 8);
  EXPECT_EQ(PlayerProfile::CurrentOutfitId(), "IGC-001");

  MessageBroker::Publish(Messages::AppFacebookConnected);
  // The wardrobe is open and the id is text, so the gift is now owned and worn at once.
  MessageBroker::Publish(Messages::FacebookConnectSuccess, "oid", "IGC-008");
  pilot::Wait(2);
  EXPECT_TRUE(PlayerProfile::IsPurchased("IGC-008"));
  EXPECT_EQ(Wearing("top"), "Prince");
  EXPECT_EQ(pilot::Text("BuyButton"), "Selected");
}

TEST_F(Wardrobe, APlayerWhoIsLoggedInGetsTheGiftByTryingItOn) {
  Launch();
  FacebookSDK::Instance().Login();
  pilot::Wait(1);
  Press("DialogButton0");
  ASSERT_TRUE(FacebookSDK::Instance().IsLoggedIn());
  // Logging in away from the wardrobe does not grant the gift by itself, and this makes sure that
  // showing it below is what does.
  ASSERT_FALSE(PlayerProfile::IsPurchased("IGC-008"));
  Press("WardRobeButton");
  Show("IGC-008");
  EXPECT_TRUE(PlayerProfile::IsPurchased("IGC-008"));
  // Owning and wearing are separate steps: the gift becomes the current outfit only with this
  // press.
  Press("BuyButton");
  EXPECT_EQ(PlayerProfile::CurrentOutfitId(), "IGC-008");
}

TEST_F(Wardrobe, AThemeCostsExactlyItsPrice) {
  OpenSwitcherAtCricketClub();
  // Exactly the price, so that a comparison that wanted more than 500 would refuse the purchase.
  PlayerProfile::SetCoins(500);
  Press("BuyButton");
  // The second press finds the theme owned already: it must neither charge again nor publish a
  // second purchase.
  Press("BuyButton");
  EXPECT_EQ(PlayerProfile::Coins(), 0);
  EXPECT_EQ(PlayerProfile::CurrentThemeId(), "IET-004");
  EXPECT_EQ(pilot::Text("BuyButton"), "Selected");
  EXPECT_EQ(published[Messages::StoreThemePurchased].size(), 1u);
}

TEST_F(Wardrobe, AThemeThatIsStillUnpaidAfterTheOfferIsNotGiven) {
  OpenSwitcherAtCricketClub();
  // One coin short, so the press leads to the offer behind the parental gate, which is closed
  // without buying.
  PlayerProfile::SetCoins(499);
  Press("BuyButton");
  Press("ParentalGate/CloseButton");
  ThemeSwitcher& switcher = *pilot::Find("ThemeStore")->Get<ThemeSwitcher>();
  // Reports a successful purchase though no coins were added. The switcher must check the balance
  // again: at 499 it shows the alert and gives nothing, and with one more coin the same call gives
  // the theme.
  switcher.OnInappPurchased(true, PurchaseStatus::Success);
  pilot::Wait(1);
  EXPECT_TRUE(PopupManager::Instance->PopupAlert->ActiveSelf());
  EXPECT_EQ(PlayerProfile::Coins(), 499);
  EXPECT_EQ(PlayerProfile::CurrentThemeId(), "IET-001");
  EXPECT_TRUE(published[Messages::StoreThemePurchased].empty());

  PlayerProfile::UpdateCoins(1);
  switcher.OnInappPurchased(true, PurchaseStatus::Success);
  EXPECT_EQ(PlayerProfile::CurrentThemeId(), "IET-004");
}

}  // namespace
}  // namespace tollimo
