/*
 * Checks how a scroll view answers drags, centring and layout. The fixture puts a view into the
 * interface scene, a grid of eight cells under it, and a button on each cell that notes its name
 * in a shared list. The tests then send touches at the middle of the window, let time pass and
 * compare the offset.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/center_on_child.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Vec2 kMiddle{288, 512};

/// Eight cells of 100 in a window that shows three.
class ScrollViewTest : public EngineTest {
 protected:
  ScrollViewTest() {
    for (int index = 0; index < 8; ++index) {
      Object& cell = cells.AddChild(std::to_string(index));
      cell.Add<BoxCollider>(Vec2(90));
      cell.Add<Button>().OnClick.Add([this](Object& tapped) { clicked.push_back(tapped.name); });
    }
  }

  // Offset 0 puts cell 0 in the middle of the window. Its left edge meets the window's at -150 +
  // 50 = -100, and the right edge of cell 7 does so at 150 - 750 = -600, which are the two ends of
  // the scroll.
  ScrollView& view = Scene::Interface().AddChild("View").Add<ScrollView>(Vec2(300, 100), Axis::Horizontal);
  Object& cells = view.object().AddChild("Cells");
  Grid& grid = cells.Add<Grid>(Vec2(100));
  std::vector<std::string> clicked;
};

TEST_F(ScrollViewTest, ADragFromACellScrollsWithoutAClickAndAWobblyTapClicks) {
  int stops = 0;
  view.OnStoppedMoving.Add([&] { ++stops; });
  RunFrames();
  Drag(kMiddle, {10, 5});
  EXPECT_EQ(view.Offset(), -100);

  Drag(kMiddle, {-100, 0});
  RunFor(3);
  // The finger alone brings it from -100 to -200 at the furthest.
  EXPECT_LT(view.Offset(), -230) << "it coasts";
  EXPECT_EQ(stops, 1);
  EXPECT_THAT(clicked, ElementsAre("1"));
}

TEST_F(ScrollViewTest, ItSpringsBackFromBothEndsAndCannotBeDraggedWhileDisabled) {
  for (const auto& [pull, end] : {std::pair(-900.f, -600.f), std::pair(900.f, -100.f)}) {
    Drag(kMiddle, {pull, 0});
    RunFor(3);
    EXPECT_EQ(view.Offset(), end);
  }
  view.SetEnabled(false);
  Drag(kMiddle, {-100, 0});
  EXPECT_EQ(view.Offset(), -100);
}

TEST_F(ScrollViewTest, CentringReportsLaterEvenWhenAlreadyThereAndWorksWhileDisabled) {
  auto& centre = cells.Add<CenterOnChild>(view);
  int settled = 0;
  centre.OnFinished.Add([&] { ++settled; });
  view.SetEnabled(false);
  for (int time = 0; time < 2; ++time) {
    centre.CenterOn(*cells.Child(7));
    // The report must not come from inside the call, not even on the second pass, when cell 7 is
    // already centred.
    EXPECT_EQ(settled, time);
    RunFor(2);
    EXPECT_EQ(settled, time + 1);
    EXPECT_EQ(view.Offset(), -700);
  }
}

TEST_F(ScrollViewTest, AfterADragTheChosenCellIsKnownAtOnceAndTheWindowStaysFilled) {
  auto& centre = cells.Add<CenterOnChild>(view);
  centre.keep_window_filled = true;
  int chosen = -1;
  view.OnDragFinished.Add([&] { chosen = grid.IndexOf(centre.CenteredObject()); });
  RunFor(1);
  Drag(kMiddle, {-900, 0});
  // Cell 7 would need -700 and leave a gap, so the last cell that can be centred is 6, at -600.
  EXPECT_EQ(chosen, 6);
  RunFor(2);
  EXPECT_EQ(view.Offset(), -600);
}

TEST_F(ScrollViewTest, ACarouselFollowsTheFingerFromItsFirstCell) {
  cells.Add<CenterOnChild>(view).CenterOn(*cells.Child(0));
  RunFor(2);
  ASSERT_TRUE(view.CatchDrag({-20, 0}));
  view.DragBy({-60, 0});
  // Offset 0 lies beyond the -100 end, yet the drag moves the cells by its full 60.
  EXPECT_FLOAT_EQ(view.Offset(), -60);
}

TEST_F(ScrollViewTest, AGridSkipsHiddenCellsWrapsLinesAndSortsByNumber) {
  cells.Child(0)->name = "10";
  cells.Child(2)->Hide();
  grid.per_line = 3;
  grid.SortByNumber();
  // The order is 1, 3, 4, then 5, 6, 7, then 10. Sorted as text, 10 would follow 1.
  EXPECT_EQ(cells.Find("3")->position, Vec3(100, 0, 0));
  EXPECT_EQ(cells.Find("10")->position, Vec3(0, -200, 0));
}

TEST_F(ScrollViewTest, ATableStacksCellsOfTheirOwnHeightsFromTheWindowsTop) {
  auto& list = Scene::Interface().AddChild("List").Add<ScrollView>(Vec2(300, 400), Axis::Vertical);
  Object& rows = list.object().AddChild("Rows");
  rows.Add<Table>(10.f);
  for (const float height : {40, 100}) rows.AddChild("Row").Add<Fill>(Vec2(200, height), Color());
  RunFrames();
  // The window's top is 512 + 200; below it come the first row, one gap of 10 and half of the
  // second row.
  EXPECT_NEAR(rows.Child(1)->ScreenPoint().y, 512 + 200 - 40 - 10 - 50, 0.01);
}

}  // namespace
