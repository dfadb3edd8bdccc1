#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class Button;
class CenterOnChild;
class Grid;
class Label;
class ScrollView;
}  // namespace engine

namespace tollimo {

/// What the wardrobe's two carousels share: a snapping row of cards, of which the one in the middle is tried on, and
/// under it a button that keeps the choice. A card answers to the id of what it shows.
class ChoiceCarousel : public engine::Component {
 public:
  engine::Handle<engine::Grid> grid;
  engine::Handle<engine::ScrollView> scrollView;
  engine::Handle<engine::CenterOnChild> CenterOn;
  /// The first is the select button.
  engine::Handle<engine::Button> BuyButton, CloseButton;
  /// The second is for a price, and so stays hidden: a carousel sells nothing.
  engine::Handle<engine::Label> BuyButtonLabel, BuyButtonIconLabel;

  /// Tries on what is in the middle.
  virtual void DragFinished() = 0;
  /// Keeps what is being tried on.
  virtual void PurchaseButtonTapped() = 0;
  void CloseButtonTapped();
  void FreeGiftButtonTapped();

 protected:
  using Cards = std::vector<engine::Handle<engine::Object>>;

  void OnCreate() override;

  /// Empty if no card shows that id.
  static engine::Handle<engine::Object> CardOf(const Cards& cards, const std::string& id);
  /// Lays the cards out again, with the first in the middle.
  void Rewind();
  void ShowSelectButton(bool isChosen);
};

/// Words and colours a select button for something that is, or is not yet, the player's choice.
void DressSelectButton(engine::Button& button, engine::Label& label, bool isChosen);

}  // namespace tollimo
