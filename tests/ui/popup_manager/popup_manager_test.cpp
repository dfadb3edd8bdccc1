/*
 * Runs the launched game and opens popups through the one PopupManager instance, then reads
 * labels, taps buttons and looks at the messages published. It covers the parental gate, purchase
 * popups, the offline low energy notice and native alerts. Where a purchase is involved, the gate
 * has to be passed before the outcome can be seen.
 */
#include "ui/popup_manager/popup_manager.h"

#include "character/character_test.h"
#include "content/rules/local_notification_config.h"
#include "engine/resources/deployment.h"
#include "framework/device/etcetera.h"
#include "support/synced_document.h"
#include "ui/parental_gate/parental_gate_control.h"

namespace tollimo {
namespace {

class Popups : public CharacterTest {
 protected:
  static PopupManager& Manager() { return *PopupManager::Instance; }
  // Reads the answer from the gate itself, since the sum is random, and taps it digit by digit.
  // The waits let the gate open before the first tap and let whatever follows it settle.
  static void PassGate() {
    pilot::Wait(0.5);
    const std::string answer = Manager().ParentControl->CorrectAnswer();
    for (const char digit : answer) pilot::Tap(std::string("Digit") + digit);
    pilot::Wait(1);
  }
};

TEST_F(Popups, TheGateAnswersItsFirstCaller) {
  Launch();
  std::vector<std::string> answered;
  Manager().ShowParentGate([&](bool passed) { answered.push_back(passed ? "first" : "first failed"); });
  // A second request while the gate is open is dropped, not queued: its callback must stay silent
  // even after the right answer.
  Manager().ShowParentGate([&](bool) { answered.push_back("second"); });
  PassGate();
  EXPECT_THAT(answered, testing::ElementsAre("first"));
}

TEST_F(Popups, NoVideoIsOfferedForLadoosOrForAPriceAboveItsReward) {
  Launch();
  // The first case lacks ladoos, the second lacks far more coins than a video pays. Neither may
  // call back, and the kitchen button being tappable shows that no offer popup covers the room.
  for (const auto& [ladoos, price] : {std::pair{true, 1}, {false, 1000000}}) {
    Manager().ShowPurchasePopup(ladoos, price, [](bool, PurchaseStatus) { ADD_FAILURE(); });
    PassGate();
    EXPECT_TRUE(pilot::CanTap("KitchenButton"));
  }
}

TEST_F(Popups, OfflineAnEmptyBatteryTellsWhenItRefills) {
  engine::Deployment::Overlay(R"({"online": false})");
  // The time is in seconds: 9000 / 3600 is 2.5, which the text cuts down to 2 hours.
  Sync("localnotifications", R"({"Id": 1, "tp": "energy", "tm": 9000})");
  Launch();
  Manager().ShowLowEnergyPopup("BirthdayButtonTap");
  EXPECT_EQ(pilot::Text("StartupPopup/TextLabel"), "Your battery will refill in 2 hours. Please try later!");
  EXPECT_EQ(PlayerProfile::LowEnergyShownCount(), 1);
  ASSERT_EQ(published[Messages::LowEnergyShown].size(), 1u);
  EXPECT_EQ(published[Messages::LowEnergyShown][0]["VID_AVAIL"].Serialize(), "false");
}

TEST_F(Popups, TheRefillTimeIsInWholeHoursAndPluralOnlyAboveOne) {
  engine::Deployment::Overlay(R"({"online": false})");
  Launch();
  // Division drops the remainder: 7200 gives 2, 5400 gives 1 and 1800 gives 0, with the singular
  // for both 1 and 0. The last case has no energy record, so its 7200 is ignored and the text
  // falls back to 1 hour.
  for (const auto& [records, said] : {std::pair{R"({"Id": 1, "tp": "energy", "tm": 7200})", "2 hours"},
                                      {R"({"Id": 1, "tp": "energy", "tm": 5400})", "1 hour"},
                                      {R"({"Id": 1, "tp": "energy", "tm": 1800})", "0 hour"},
                                      {R"({"Id": 1, "tp": "mysterybox", "tm": 7200})", "1 hour"}}) {
    Deliver<LocalNotifcationConfig>(records);
    Manager().ShowLowEnergyPopup("Test");
    EXPECT_EQ(pilot::Text("StartupPopup/TextLabel"),
              std::string("Your battery will refill in ") + said + ". Please try later!")
        << records;
  }
}

TEST_F(Popups, ANativeAlertIsPositiveOnlyForItsPositiveTextAndMayOpenTheNext) {
  Launch();
  std::vector<bool> answers;
  // With an empty positive text, "No" is the sole button and therefore DialogButton0, yet it must
  // answer false. The second alert has "Yes" in that place and answers true.
  Manager().ShowNativePopup("", "Title", "Text", "", "No", [&](bool first) {
    answers.push_back(first);
    Manager().ShowNativePopup("", "Title", "Text", "Yes", "No", [&](bool second) { answers.push_back(second); });
  });
  for (int alert = 0; alert < 2; ++alert) {
    // On the second pass this shows that closing the first alert didn't clear the flag for the
    // alert its callback had just opened.
    EXPECT_TRUE(Etcetera::m_IsShowingNativePopup);
    pilot::Wait(0.5);
    pilot::Tap("DialogButton0");
  }
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
  EXPECT_FALSE(Etcetera::m_IsShowingNativePopup);
}

}  // namespace
}  // namespace tollimo
