/*
 * Exercises three sample components, each added to the scene by its own test: a sliding language
 * panel, sharing behind the parental gate, and a font page's language lookup.
 */
#include "shell/samples/bm_font_character_test_manager.h"
#include "shell/samples/game_control.h"
#include "shell/samples/localisation_handler.h"
#include "shell/shell_test.h"

namespace tollimo {
namespace {

using engine::Scene;
using SamplesTest = ShellTest;

TEST_F(SamplesTest, TheLanguagePanelStaysOpenAfterSlidingInASecondTime) {
  auto& handler = Scene::World().Add<LocalisationHandler>();
  handler.popupPanel = Scene::Interface().AddChild("Panel");
  handler.anim = handler.popupPanel->Add<engine::TweenPosition>(engine::Vec3(0, 900, 0), engine::Vec3(0), 0.2f);
  // The second round matters: the end of the first slide out hides the panel, and must not do so
  // again after the next slide in. Each wait of 0.3 seconds outlasts the 0.2-second tween.
  for (int round = 0; round < 2; ++round) {
    handler.ShowPanel();
    RunFor(0.3);
    EXPECT_TRUE(handler.popupPanel->ActiveSelf());
    handler.HidePanel();
    RunFor(0.3);
    EXPECT_FALSE(handler.popupPanel->ActiveSelf());
  }
}

TEST_F(SamplesTest, TheGateSampleSharesOnceTheGateIsPassed) {
  LaunchAtHome();
  auto& sample = Scene::World().Add<GameControl>();
  sample.parentalGateControl = PopupManager::Instance->ParentControl;
  sample.ShareWithParentalGate();
  EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("Share()")));
  PassGate();
  EXPECT_THAT(LogText(), testing::HasSubstr("Share()"));
}

TEST_F(SamplesTest, TheFontPageFindsALanguageByItsExactName) {
  auto& page = Scene::World().Add<BMFontCharacterTestManager>();
  page.AllLangugages = {{"English", "abc"}, {"Hindi", "कखग"}};
  // Comparing addresses shows that the result points into the page's own list, not at a copy.
  EXPECT_EQ(page.GetDataList("Hindi"), &page.AllLangugages[1]);
  EXPECT_FALSE(page.GetDataList("hindi"));
}

}  // namespace
}  // namespace tollimo
