/*
 * Builds the games popup: a frame, a sideways strip of cards, a pager below it and a close button,
 * which the back key handler also gets. GamePopupScript receives the strip's view and grid and
 * fills the grid with cards made by MakeCard. The pager shares that grid and is not told of
 * changes: it reads the position and the number of cards anew each frame.
 */
#include <cmath>

#include "activities/games_popup/game_popup_item_script.h"
#include "activities/games_popup/game_popup_script.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

// MakeCard takes 20 off both numbers, which gives a tappable area of 420 by 460.
constexpr Vec2 kWindow{440, 480};

/// The arrows under the strip, for a child who does not think of dragging it, and the dots that say how far it goes.
class Pager final : public engine::Component {
 public:
  explicit Pager(const look::Strip& strip)
      : _grid(strip.grid),
        _center(strip.center),
        _left(look::ArrowButton(object(), "LeftArrow", look::Side::Left, {-186, 0})),
        _right(look::ArrowButton(object(), "RightArrow", look::Side::Right, {186, 0})),
        _dots(object().AddChild("Dots").Add<engine::Grid>(Vec2(28))) {
    _dots->centred = true;
    _left->OnClick.Add(this, [this] { Turn(-1); });
    _right->OnClick.Add(this, [this] { Turn(1); });
  }

 private:
  // While the strip glides to a card, that card already counts as the page, so a quick second tap
  // on an arrow goes one card further. Otherwise it is the nearest card: a grid at -900 with cells
  // 440 wide gives 2.05, so page 2.
  int Page() const {
    if (_center->IsMoving()) return _grid->IndexOf(_center->CenteredObject());
    return static_cast<int>(std::lround(-_grid->object().position.x / _grid->cell_size.x));
  }

  void Turn(int step) {
    // The strip moves only if there is a card at that index.
    if (const auto card = _grid->object().Child(Page() + step)) _center->CenterOn(*card);
  }

  void OnLateFrame() override {
    constexpr float kWidestRow = 270;
    const int page = Page(), count = _grid->CellCount();
    // With one card or none, both arrows are off.
    _left->SetActive(page > 0);
    _right->SetActive(page < count - 1);
    Object& dots = _dots->object();
    // The dots are made again only when the number of cards changes; which one is lit is set every
    // frame.
    if (_dots->CellCount() != count) {
      dots.DestroyChildren();
      for (int i = 0; i < count; ++i) look::Icon(dots, "Dot", "Kit_Dot", {}, 24);
      _dots->Reposition();
      // Shrinks a long row to fit and never enlarges a short one. With cells of 28, eight cards
      // need 252 and stay at full size, while twelve need 364 and are scaled to about 0.74.
      dots.SetScale(std::min(1.f, kWidestRow / (_dots->cell_size.x * static_cast<float>(count + 1))));
    }
    for (int i = 0; i < count; ++i)
      dots.Child(i)->Get<engine::Sprite>()->SetPicture(i == page ? "Kit_DotLit" : "Kit_Dot");
  }

  engine::Handle<engine::Grid> _grid;
  engine::Handle<engine::CenterOnChild> _center;
  engine::Handle<engine::Button> _left, _right;
  engine::Handle<engine::Grid> _dots;
};

// Makes a card with no item yet. PopulateItems sizes it to the grid's cell and then gives it its
// item, which sets the texts and the picture.
Object& MakeCard(Object& parent) {
  Object& card = parent.AddChild("GameCard");
  card.Add<engine::Sprite>();
  look::Tappable(card, kWindow - 20.f).pressed_scale = {1.02f, 0.95f};
  auto& script = card.Add<GamePopupItemScript>();
  script.texture = look::Icon(card, "texture", "", {0, 30}, 400);
  script.HeaderLabel = look::Ribbon(card, "HeaderLabel", "", {0, -186}, 400, look::Tone::Orange);
  script.Lock = look::Icon(card, "Lock", "Ui_Lock", {0, 30}, 140).object();

  // The plate is the label's own, so that it goes with it on a card that pays nothing.
  script.CoinLabel = look::Text(card.AddChild("CoinBadge", {130, 180}), "CoinLabel", "", {}, 40, {70, 50});
  Object& label = script.CoinLabel->object();
  look::Slab(label, "Plate", "Kit_Plate", {-26, 0}, {160, 72}).object().depth = -1;
  look::Icon(label, "Coin", "Coin_icon", {-68, 1}, 52);
  label.depth = 2;
  return card;
}

}  // namespace

GamePopupScript& BuildGamePopup(Object& parent) {
  const look::Popup frame = look::PopupFrame(parent, "GamePopup", {510, 680}, "Games", look::depth::kPanels);
  auto& popup = frame.root.Add<GamePopupScript>();
  const look::Strip strip = look::Shelf(frame.panel, "scrollView", {0, 40}, kWindow, kWindow.x);
  popup.scrollView = strip.view;
  popup.grid = strip.grid;
  // MakeCard is passed on and not called here; PopulateItems has a card made for each item.
  popup.cardTemplate = MakeCard;
  frame.panel.AddChild("Pager", {0, -256}).Add<Pager>(strip);
  popup.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(popup.CloseButton);
  return popup;
}

}  // namespace tollimo
