/*
 * Walks through the gift panel twice, first refusing the login and then accepting it, and checks
 * that the outfit is bought and worn only after the second. The order matters, since the refusal
 * has to be tested while the outfit is still unowned.
 */
#include "content/outfit.h"
#include "shell/shell_test.h"

namespace tollimo {
namespace {

using pilot::Tap;
using pilot::Text;
using pilot::Visible;
using pilot::Wait;

using FreeGiftTest = ShellTest;

TEST_F(FreeGiftTest, TheOutfitIsGivenOnlyForALogin) {
  LaunchAtHome();
  const auto gift = WardRobeManager::OutfitUnlockableWithFB();
  ASSERT_TRUE(gift);
  const auto answerLogin = [](const std::string& button) {
    Wait(0.5);
    Tap("FreeGiftPanel/ConnectButton");
    PassGate();
    Wait(0.5);
    Tap(button);
    Wait(1);
  };
  House().ShowGiftPanel();
  EXPECT_EQ(Text("FreeGiftPanel/MessageLabel"), "Get " + gift->Name() + " for free");

  // Button 1 declines the login and button 0, used further down, accepts it.
  answerLogin("DialogButton1");
  // The connect button has an alert of its own.
  Tap("DialogButton0");
  Wait(0.5);
  EXPECT_EQ(Text("DialogText"), "You need to connect to facebook to get your free gift.");
  EXPECT_FALSE(PlayerProfile::IsPurchased(gift->Id()));
  Tap("DialogButton0");

  answerLogin("DialogButton0");
  EXPECT_TRUE(PlayerProfile::IsPurchased(gift->Id()));
  EXPECT_EQ(PlayerProfile::CurrentOutfitId(), gift->Id());
  EXPECT_FALSE(Visible("FreeGiftPanel/CloseButton"));
  Tap("AwesomeButton");
  EXPECT_FALSE(Visible("FreeGiftPanel"));
}

}  // namespace
}  // namespace tollimo
