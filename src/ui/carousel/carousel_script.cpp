/*
 * Fills a carousel from a document and turns its pages on a timer. SetCarousel loads the items and
 * schedules UpdateGrid, which makes the pages once, fits them to the window and starts the timer.
 * Turning by timer and by swipe both go through the page control, whose controlIndex is the one
 * record of the current page.
 */
#include "ui/carousel/carousel_script.h"

#include "framework/util/documents.h"

namespace tollimo {
namespace {

constexpr float kSecondsPerPage = 3;

}  // namespace

engine::Color CarouselItem::BackgroundColor() const {
  const BaseModel color(Get<JsonObject>("color"));
  return {color.GetFloat("r"), color.GetFloat("g"), color.GetFloat("b")};
}

void CarouselScript::SetCarousel(const std::string& fileName, const std::string& rootKey) {
  Show();
  // Cancelling first keeps repeated calls from leaving several updates pending. UpdateGrid needs
  // the items, which the first call loads only further down.
  CancelInvoke("UpdateGrid");
  Invoke("UpdateGrid", 0, &CarouselScript::UpdateGrid);
  // A later call keeps the first document even if it names another. Loading again would also add a
  // second set of dots to the row.
  if (!CarouselFile.empty()) return;
  CarouselFile = fileName;
  const BaseModel document(Util::DeSerializeJsonDocFromResource(fileName));
  // A document without the list gives an empty carousel, for which UpdateGrid and AutoScroll do
  // nothing.
  carouselModel = document.GetModelListFromArray<CarouselItem>(rootKey).value_or(Carousel());
  PageControl->GeneratePageControl(static_cast<int>(carouselModel.size()));
}

void CarouselScript::UpdateGrid() {
  if (carouselModel.empty()) return;
  const engine::Vec2 window = scrollView->Window().Size();
  // The cell width is cut to a whole number, so 640.7 becomes 640, while the pages below take the
  // window's exact size.
  grid->cell_size.x = std::trunc(window.x);
  if (Pages.empty()) {
    for (const auto& item : carouselModel) AddPage(*item);
    grid->object().MoveTo({0, scrollView->Window().Centre().y});
    // The number is the one AddPage puts in the page's name.
    grid->SortByNumber();
    TextLabel->SetText(carouselModel.front()->Text());
  }
  for (const auto& page : Pages) page->Get<engine::Widget>()->size = window;

  // A new width moves every page, and the one that was in the middle is to stay there.
  grid->Reposition();
  // There is at least one page here, since an empty model has returned above, so the index cannot
  // fall below 0.
  engine::Object& current = *grid->object().Child(std::min<int>(PageControl->controlIndex, Pages.size() - 1));
  // The view moves against the page: one that stands at x = 1280 is in the middle at an offset of
  // -1280.
  scrollView->SetOffset(-current.position.x);
  center->CenterOn(current);
  RestartAutoScroll();
}

void CarouselScript::AddPage(const CarouselItem& item) {
  engine::Object& page = engine::Scene::Instantiate(PageTemplate, grid->object());
  page.name = std::to_string(item.Sequence());
  const CarouselPageScript& script = *page.Get<CarouselPageScript>();
  script.Image->SetPicture(item.Image());
  script.BGImage->SetColor(item.BackgroundColor());
  Pages.emplace_back(page);
}

void CarouselScript::RestartAutoScroll() {
  // Without this the old timer would run on beside the new one and pages would turn too soon.
  CancelInvoke("AutoScroll");
  InvokeRepeating("AutoScroll", kSecondsPerPage, kSecondsPerPage, &CarouselScript::AutoScroll);
}

void CarouselScript::AutoScroll() {
  if (Pages.empty()) return;
  // While a finger holds the view the turn is dropped, and a full new wait begins.
  if (scrollView->IsDragging()) return RestartAutoScroll();
  // After the last page comes the first: with four pages, index 3 gives 4 % 4 = 0.
  const int next = (PageControl->controlIndex + 1) % static_cast<int>(Pages.size());
  TextLabel->SetText(carouselModel[next]->Text());
  center->CenterOn(*grid->object().Child(next));
  PageControl->UpdateIndex();
}

void CarouselScript::PageDragFinished() {
  // Only one of the two hears of the end of a centring.
  PageControl->UpdateIndex();
  const int index = PageControl->controlIndex;
  // The index is 0 even when there are no pages, and a scroll event may come before UpdateGrid has
  // made them.
  if (index >= std::ssize(Pages)) return;
  Pages[index]->Get<CarouselPageScript>()->Image->SetPicture(carouselModel[index]->Image());
  TextLabel->SetText(carouselModel[index]->Text());
}

void CarouselScript::HandleOnClippingMoved() {
  // First, since fitting the pages moves the view.
  scrollView->OnClipMove.Clear();
  UpdateGrid();
}

}  // namespace tollimo
