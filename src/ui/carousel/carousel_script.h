#pragma once

#include "content/catalogue.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "ui/carousel/page_control_script.h"

namespace tollimo {

/// What one page of a carousel shows.
class CarouselItem : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Image() const { return TextAt("img"); }
  std::string Text() const { return TextAt("text"); }
  int Sequence() const { return GetInt("seq"); }
  engine::Color BackgroundColor() const;
};

using Carousel = Models<CarouselItem>;

class CarouselPageScript final : public engine::Component {
 public:
  engine::Handle<engine::Sprite> Image;
  engine::Handle<engine::Widget> BGImage;
};

/// A page as wide as the window for each item of a document, with its caption under it. The child can swipe, and it
/// turns the page by itself every three seconds. No screen uses it.
class CarouselScript final : public engine::Component {
 public:
  engine::Handle<PageControlScript> PageControl;
  engine::Handle<engine::ScrollView> scrollView;
  engine::Handle<engine::WrapGrid> grid;
  engine::Handle<engine::Label> TextLabel;
  engine::Handle<engine::CenterOnChild> center;
  /// What it makes carries a CarouselPageScript and a widget.
  engine::Template PageTemplate;
  /// In the document's order. They stand in the order of their "seq", so a document should list them that way.
  std::vector<engine::Handle<engine::Object>> Pages;
  std::string CarouselFile;
  Carousel carouselModel;

  /// Shows the carousel. Only the first call reads a document: a built-in one, with its items under that key.
  void SetCarousel(const std::string& fileName, const std::string& rootKey);
  /// Fits the pages to the window, making them the first time, and starts the turning afresh.
  void UpdateGrid();
  void AutoScroll();
  void PageDragFinished();
  void HandleOnClippingMoved();

 private:
  void OnCreate() override { FollowPages(this, *scrollView, *center); }
  void OnHide() override { CancelInvoke(); }

  void AddPage(const CarouselItem& item);
  void RestartAutoScroll();
};

/// A hidden carousel with a window of that size, and its caption and dots below.
CarouselScript& BuildCarousel(engine::Object& parent, engine::Vec2 window);

}  // namespace tollimo
