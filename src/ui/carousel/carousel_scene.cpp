/*
 * Builds the object tree of a carousel: a window that scrolls sideways over a grid of pages, a
 * caption below it and a row of dots below that. The page and dot templates are only stored here,
 * and the scripts make copies of them once they know how many pages there are.
 */
#include "ui/carousel/carousel_script.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

Object& BuildDot(Object& parent) {
  Object& dot = look::Picture(parent, "Dot", "Kit_Dot").object();
  dot.Add<PageIndicatorScript>().m_Glow = look::Picture(dot, "Glow", "Kit_DotLit").object();
  return dot;
}

}  // namespace

CarouselScript& BuildCarousel(Object& parent, Vec2 window) {
  Object& root = look::Group(parent, "Carousel");
  root.Hide();
  // Both scripts use the scroll view and the centring component in OnCreate, so those handles must
  // be filled before that runs.
  auto& carousel = root.Add<CarouselScript>();
  carousel.scrollView = root.AddChild("Window").Add<engine::ScrollView>(window, engine::Axis::Horizontal);
  Object& pages = carousel.scrollView->object().AddChild("Pages");
  carousel.grid = pages.Add<engine::WrapGrid>(window);
  carousel.center = pages.Add<engine::CenterOnChild>(*carousel.scrollView);
  // For a window 400 high the caption is centred at -200 - 36 = -236, and the dots further down at
  // -284.
  carousel.TextLabel = look::Title(root, "TextLabel", "", {0, -window.y / 2 - 36}, 32, {window.x, 48});
  // The window is captured by value because the template is called after this function has
  // returned.
  carousel.PageTemplate = [window](Object& row) -> Object& {
    Object& page = row.AddChild("Page");
    auto& script = page.Add<CarouselPageScript>();
    script.BGImage = page.Add<engine::Fill>(window, look::kWhite);
    // At 85 percent of the window the picture leaves a border in which the background colour
    // shows.
    script.Image = look::Picture(page, "Image", "").FitInto(window * 0.85f);
    return page;
  };

  Object& dots = look::Group(root, "PageControl", 0, {0, -window.y / 2 - 84});
  auto& control = dots.Add<PageControlScript>();
  control.PageScrollView = carousel.scrollView;
  control.Center = carousel.center;
  control.PageControlObjectGrid = dots.Add<engine::Grid>(Vec2(36));
  control.PageControlObjectGrid->centred = true;
  control.DotTemplate = BuildDot;
  carousel.PageControl = control;
  return carousel;
}

}  // namespace tollimo
