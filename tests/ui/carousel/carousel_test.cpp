/*
 * Checks that a carousel turns by itself, follows a swipe, copes with a missing document and
 * scales its cells by their distance from the middle. `Showing` sums up the visible state as one
 * string, which the tests compare after running virtual time.
 */
#include "support/engine_test.h"
#include "support/touch.h"
#include "ui/carousel/carousel_script.h"
#include "ui/carousel/scale_scroll_item.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

class CarouselTest : public EngineTest {
 protected:
  void Open() {
    carousel.SetCarousel("samples/carousel", "places");
    RunFor(1);
  }
  /// The caption, the picture in the middle, and the lit dots.
  std::string Showing() const {
    std::string seen = carousel.TextLabel->Text();
    for (const auto& page : carousel.Pages) {
      // A page counts as the middle one only within 1 of x = 288, so during a turn no picture is
      // listed.
      if (std::abs(page->ScreenPoint().x - 288) < 1) seen += " " + page->Get<CarouselPageScript>()->Image->Picture();
    }
    for (const auto& dot : carousel.PageControl->PageControlObjectList) {
      if (dot->Get<PageIndicatorScript>()->m_Glow->ActiveSelf()) seen += " " + dot->name;
    }
    return seen;
  }

  CarouselScript& carousel = BuildCarousel(engine::Scene::Interface(), {400, 300});
};

TEST_F(CarouselTest, TurnsOnePageInThreeSecondsHoweverOftenItIsSet) {
  for (int i = 0; i < 3; ++i) Open();
  for (const char* page : {"India Thumb_TajMahal circle0", "France Thumb_Eiffel circle1", "Italy Thumb_Pisa circle2",
                           "Egypt Thumb_Egypt circle3", "India Thumb_TajMahal circle0"}) {
    // `Open` has already run one second, so the looks fall at 1, 4, 7, 10 and 13 seconds, between
    // turns. The fifth shows the wrap to the first page.
    EXPECT_EQ(Showing(), page);
    RunFor(3);
  }
  EXPECT_EQ(carousel.Pages.size(), 4u);
}

TEST_F(CarouselTest, WaitsForAFingerAndFollowsItsSwipe) {
  Open();
  Press({150, 512});
  Slide({250, 512});
  Slide({450, 512});
  // With the second from `Open` this makes 3.5 seconds, past the time of a turn, yet the held
  // finger keeps "India".
  RunFor(2.5);
  EXPECT_EQ(carousel.TextLabel->Text(), "India");
  Lift({450, 512});
  RunFor(1.5);
  EXPECT_EQ(Showing(), "Egypt Thumb_Egypt circle3");

  // Indices outside the four pages are clamped: -2 gives 0 and 9 gives 3.
  carousel.PageControl->ChangeControlIndex(-2);
  EXPECT_EQ(carousel.PageControl->controlIndex, 0);
  carousel.PageControl->ChangeControlIndex(9);
  EXPECT_EQ(carousel.PageControl->controlIndex, 3);
}

TEST_F(CarouselTest, AMissingDocumentLeavesItEmpty) {
  carousel.SetCarousel("samples/nothing", "places");
  RunFor(4);
  carousel.PageDragFinished();
  EXPECT_EQ(Showing(), "");
}

TEST_F(CarouselTest, ACellShrinksAsItLeavesTheMiddle) {
  const look::Strip row = look::Carousel(engine::Scene::Interface(), "Row", {}, {400, 100}, 100);
  // Centering would pull the row away from the offsets set below.
  row.center.SetEnabled(false);
  engine::Object& cell = row.cells.AddChild("Cell").SetScale(2);
  cell.Add<ScaleScrollItem>();
  // The cell loses a tenth of its own scale of 2 per 50 of offset, down to 1.6 at 100, where it
  // stays.
  for (const auto& [offset, scale] : {std::pair{0.f, 2.f}, {-50.f, 1.8f}, {100.f, 1.6f}, {300.f, 1.6f}}) {
    row.view.SetOffset(offset);
    RunFrames(2);
    EXPECT_FLOAT_EQ(cell.scale.x, scale) << offset;
  }
}

}  // namespace
}  // namespace tollimo
