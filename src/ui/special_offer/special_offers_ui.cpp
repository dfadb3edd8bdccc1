/*
 * Shows an offer in the layout that it names, and hands a tap on the button back to the caller.
 * ShowOffer stores the offer and the action, sets the texts, lets each layout show or hide itself,
 * and then shows the screen.
 */
#include "ui/special_offer/special_offers_ui.h"

#include "content/special_offer.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/util/text.h"
#include "framework/util/util.h"

namespace tollimo {

void OfferTemplate::SetOffer(const SpecialOfferItem& offer) {
  if (offer.ComposableOfferTemplate() != TemplateName) return Hide();
  const auto fields = offer.ComposableOfferFields();
  TitleLabel->SetText(fields->Title());
  Show();
  if (OfferMessageLabel && !fields->Description().empty()) OfferMessageLabel->SetText(fields->Description());

  const auto depict = [](const engine::Handle<engine::Sprite>& sprite, const std::string& picture) {
    if (!sprite || picture.empty()) return false;
    sprite->SetPicture(picture);
    return true;
  };
  if (depict(Item1Sprite, fields->Item1SpriteName()))
    Util::Log("[OfferTemplate] Item1SpriteName = " + fields->Item1SpriteName());
  depict(Item2Sprite, fields->Item2SpriteName());
  depict(CharacterSprite, fields->CharacterSpriteName());
}

void SpecialOffersUI::OnCreate() {
  // The base call connects the close button.
  OfferScreen::OnCreate();
  ActionButton->OnClick.Add(this, &SpecialOffersUI::ActionButtonTapped);
}

void SpecialOffersUI::ShowOffer(std::shared_ptr<SpecialOfferItem> offer, Action action) {
  // A null offer changes nothing and does not bring up the screen.
  if (!offer) return;
  _offer = std::move(offer);
  ActionButtonCallback = std::move(action);
  HeaderLabel->SetText(_offer->ComposableOfferFields()->Title());
  ActionButtonLabel->SetText(_offer->ComposableOfferFields()->ButtonTitle());
  for (const auto& [name, layout] : OfferTemplates()) layout->SetOffer(*_offer);
  Show();
}

void SpecialOffersUI::ActionButtonTapped() {
  // Hiding comes before the action, or it would also hide a next offer that the action has just
  // shown.
  Hide();
  // A copy, as the action may show the next offer.
  if (const Action action = ActionButtonCallback; action && _offer) action(_offer->GameElementToOpenStoreAt());
}

}  // namespace tollimo
