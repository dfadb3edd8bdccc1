/*
 * Gives the carousels their event wiring, card lookup, rewinding and select button. A swipe ends
 * in the subclass's DragFinished, and a tap on BuyButton in its PurchaseButtonTapped.
 */
#include "rooms/wardrobe/choice_carousel.h"

#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "engine/ui/center_on_child.h"
#include "shell/game_scene_manager.h"
#include "ui/look/theme.h"

namespace tollimo {

void ChoiceCarousel::OnCreate() {
  for (engine::Event<>* moved : {&scrollView->OnDragFinished, &scrollView->OnStoppedMoving, &scrollView->OnMomentumMove,
                                 &CenterOn->OnFinished}) {
    moved->Add(this, &ChoiceCarousel::DragFinished);
  }
  BuyButton->OnClick.Add(this, &ChoiceCarousel::PurchaseButtonTapped);
  CloseButton->OnClick.Add(this, &ChoiceCarousel::CloseButtonTapped);
}

void ChoiceCarousel::CloseButtonTapped() { GameSceneManager::Instance->GoToLivingRoom(); }

void ChoiceCarousel::FreeGiftButtonTapped() { GameSceneManager::Instance->ShowGiftPanel(); }

engine::Handle<engine::Object> ChoiceCarousel::CardOf(const Cards& cards, const std::string& id) {
  for (const auto& card : cards) {
    // Matches the alias, which a card gets only with its content, so an unfilled card is not found
    // by its id. If two cards share an id, the first wins.
    if (card->alias == id) return card;
  }
  return {};
}

void ChoiceCarousel::Rewind() {
  grid->Reposition();
  scrollView->ResetPosition();
  scrollView->SetOffset(0);
}

// Shows the button even if it was hidden, so a caller that wants it gone must hide it afterwards,
// as PopulateThemeDetails does.
void ChoiceCarousel::ShowSelectButton(bool isChosen) {
  BuyButton->Show();
  BuyButtonIconLabel->Hide();
  DressSelectButton(*BuyButton, *BuyButtonLabel, isChosen);
}

void DressSelectButton(engine::Button& button, engine::Label& label, bool isChosen) {
  label.Show();
  // Only the look changes here. The button is not disabled at "Selected", so PurchaseButtonTapped
  // has to handle a tap on it.
  label.SetText(isChosen ? "Selected" : "Select");
  // The child cannot read the difference.
  button.SetNormalPicture(look::Toned("Kit_Pill", isChosen ? look::Tone::Yellow : look::Tone::Green));
}

}  // namespace tollimo
