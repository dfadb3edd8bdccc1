/*
 * Drives the alert and download popups through their `Show` calls and real taps, then checks
 * button layout, visibility and the answers received. The fixture's `record` callback collects the
 * answers in the order in which they arrive.
 */
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/touch.h"
#include "ui/alerts/popup_script.h"
#include "ui/alerts/single_button_popup_script.h"
#include "ui/look/look.h"

namespace {

using namespace tollimo;
using engine::Scene;
using testing::ElementsAre;

class AlertsTest : public EngineTest {
 protected:
  PopupScript& alert = BuildAlertPopup(Scene::Interface());
  std::vector<bool> answers;
  PopupScript::Callback record = [this](bool positive) { answers.push_back(positive); };
};

TEST_F(AlertsTest, ButtonsAreLaidOutByTheirTexts) {
  using Place = std::optional<float>;
  // An empty place means that the button is hidden. Two buttons stand 120 to either side of the
  // middle and trade sides when swapped; a lone button stands at 0.
  const std::tuple<const char*, const char*, bool, Place, Place> cases[] = {{"Yes", "No", false, 120, -120},
                                                                            {"", "OK", false, {}, 0},
                                                                            {"Yes", "No", true, -120, 120},
                                                                            {"OK", "", true, 0, {}}};
  const auto place = [](engine::Button& button) {
    return button.ActiveSelf() ? Place(button.object().position.x) : Place();
  };
  // Read before the first `Show`, so each layout is held to the height that the buttons were built
  // with.
  const float row = alert.m_PositiveButton->object().position.y;
  for (const auto& [positive, negative, swapped, positive_x, negative_x] : cases) {
    alert.Show("Header", "", "Body", positive, negative, nullptr, swapped, false);
    RunFor(1);
    EXPECT_EQ(place(*alert.m_PositiveButton), positive_x);
    EXPECT_EQ(place(*alert.m_NegativeButton), negative_x);
    // Picks a button that is shown. An optional holding 0 still counts as true, so the lone "OK"
    // of the second case is the negative one.
    EXPECT_EQ((negative_x ? alert.m_NegativeButton : alert.m_PositiveButton)->object().position.y, row);
  }
}

TEST_F(AlertsTest, ItAnswersAndThenHidesUnlessAskedToStay) {
  alert.Show("", "", "Body", "Yes", "No", record, false, true);
  EXPECT_FALSE(alert.ActiveSelf());

  alert.Show("", "", "Body", "Yes", "No", record, false);
  Tap(*alert.m_NegativeButton);
  EXPECT_TRUE(alert.ActiveSelf());

  // The callback reopens the same popup during the tap. The hide comes after the answer, so
  // "Second" is hidden too and `record` isn't called for it.
  alert.Show("", "First", "Yes", [this](bool) { alert.Show("", "Second", "Yes", record); });
  Tap(*alert.m_PositiveButton);
  EXPECT_FALSE(alert.ActiveSelf());
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AlertsTest, TheDownloadPopupMakesRoomForAnItemAndOnlyTheLatestCallbackIsCalled) {
  auto& popup = BuildDownloadPopup(Scene::Interface());
  // This callback fails the test if the tap below still reaches it after the second `ShowPopup`.
  popup.ShowPopup("Header", "Text", "OK", "", "Coin_icon", [](bool) { FAIL(); });
  RunFor(1);
  EXPECT_NEAR(popup.IconSprite->object().position.x, -97.5f, 0.01);
  EXPECT_TRUE(popup.ItemSprite->ActiveSelf());

  popup.ShowPopup("Header", "Text", "OK", "", "", record);
  // No frame has run since the call, so the icon must be back in the middle at once.
  EXPECT_NEAR(popup.IconSprite->object().position.x, 0, 0.01);
  EXPECT_FALSE(popup.ItemSprite->ActiveSelf());
  Tap(*popup.PositiveButton);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(popup.ActiveSelf());
}

}  // namespace
