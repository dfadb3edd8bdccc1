/*
 * Shows one outfit on its card, and draws it again each time AppXPRefresh is published.
 */
#include "rooms/wardrobe/outfit_button.h"

#include "content/outfit.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "framework/messaging/message_broker.h"

namespace tollimo {

void OutfitButton::OnCreate() { MessageBroker::Subscribe(Messages::AppXPRefresh, this, &OutfitButton::UpdateUI); }

void OutfitButton::SetButtonOutfit(std::shared_ptr<Outfit> outfit) {
  _outfit = std::move(outfit);
  UpdateUI();
}

void OutfitButton::UpdateUI() {
  // The message may arrive before the card has been given an outfit.
  if (!_outfit) return;
  // ChoiceCarousel::CardOf finds the card by this alias.
  object().alias = _outfit->Id();
  outfitSprite->SetPicture(_outfit->Image());
  OutfitLabel->SetText(_outfit->Name());
  IsSelectedSprite->SetActive(_outfit->IsSelected());
}

}  // namespace tollimo
