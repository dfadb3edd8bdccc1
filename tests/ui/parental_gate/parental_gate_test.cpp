/*
 * Drives the parental gate by touch and checks what it reports. The fixture builds one gate on the
 * interface layer and collects its verdicts in a list. Tests first redraw until a wanted sum comes
 * up, then tap digits and compare the list with the verdicts they expect.
 */
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/touch.h"
#include "ui/look/look.h"
#include "ui/parental_gate/parental_gate_control.h"

namespace {

using namespace tollimo;
using testing::ElementsAre;

class ParentalGateTest : public EngineTest {
 protected:
  ParentalGateTest() {
    gate.SetCallback([this](bool passed) { answers.push_back(passed); });
  }

  void Ask(const std::string& problem) {
    // Show() draws a new sum, so it is repeated until the wanted one appears, at most 5000 times.
    // The label must end in "= ?", which a sum with a digit already typed does not.
    for (int draw = 0; draw < 5000 && gate.ProbLabel->Text() != problem + " = ?"; ++draw) gate.Show();
    ASSERT_TRUE(gate.ActiveSelf());
  }
  void Type(const std::string& digits) {
    for (const char digit : digits) Tap(*gate.object().Find(std::string("Digit") + digit));
  }

  ParentalGateControl& gate = BuildParentalGate(engine::Scene::Interface());
  std::vector<bool> answers;
};

TEST_F(ParentalGateTest, TheRightSumPassesAndAnyOtherTwoDigitsFail) {
  // A first digit that can't begin the answer still doesn't end the question early with two
  // verdicts: "07" for 3 + 4 gives a single false.
  const std::tuple<const char*, const char*, bool> cases[] = {{"3 + 4", "7", true},
                                                              {"9 + 9", "18", true},
                                                              {"1 + 9", "10", true},
                                                              {"3 + 4", "07", false},
                                                              {"9 + 9", "17", false}};
  for (const auto& [problem, typed, passes] : cases) {
    Ask(problem);
    Type(typed);
    // Emptying the list here keeps one case's verdict out of the next; ElementsAre then demands
    // exactly one.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(passes)) << problem << " = " << typed;
    EXPECT_FALSE(gate.ActiveSelf());
  }
}

TEST_F(ParentalGateTest, ClosingReportsNothingAndForgetsTheDigit) {
  Ask("3 + 4");
  Type("1");
  EXPECT_EQ(gate.ProbLabel->Text(), "3 + 4 = 1_");
  Tap(*gate.CloseButton);
  EXPECT_FALSE(gate.ActiveSelf());
  // The 1 typed before closing must be gone: kept, it would turn the 2 into 12 and fail 1 + 1.
  Ask("1 + 1");
  Type("2");
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(ParentalGateTest, NothingBehindItCanBeTapped) {
  auto& behind =
      look::Hotspot(look::Group(engine::Scene::Interface(), "Alert", look::depth::kAlerts), "Link", {270, 490}, {});
  int taps = 0;
  behind.OnClick.Add([&] { ++taps; });
  // This tap proves that the hotspot can be reached at all, so the count staying at 1 later is due
  // to the gate.
  Tap(behind);
  gate.Show();
  Tap(behind);
  EXPECT_EQ(taps, 1);
}

}  // namespace
