/*
 * Fills one row of the travel popup from its place. SetLocation gives the row another place as the
 * list scrolls, and UpdateUI then draws all of it afresh, as it also does on each AppXPRefresh
 * message.
 */
#include "rooms/travel/travel_location_item_script.h"

#include "content/travel_location.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "framework/messaging/message_broker.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

void TravelLocationItemScript::OnCreate() {
  MessageBroker::Subscribe(Messages::AppXPRefresh, this, &TravelLocationItemScript::UpdateUI);
}

void TravelLocationItemScript::SetLocation(std::shared_ptr<TravelLocation> location) {
  _location = std::move(location);
  UpdateUI();
}

void TravelLocationItemScript::UpdateUI() {
  // The message can come before the row has been given its first place.
  if (!_location) return;
  object().alias = _location->Id();
  LocationNameLabel->SetText(_location->Name());
  const BackgroundImage* place = AssetManager::instance->GetBackgroundForLocation(_location->ShortName());
  LocationTexture->SetPicture(place ? place->ThumbnailTexture : "Ui_Travel");
  LockObject->Hide();
  CostLabel->object().Parent()->Show();

  const int fare = _location->CurrencyValue();
  // A fare of 0 hides the amount, and with it the plate and the coin that hang on it.
  CostLabel->SetActive(fare > 0);
  if (fare <= 0) return;
  CostLabel->SetText(std::to_string(fare));
  CurrencySprite->SetPicture(_location->CurrencyImage());
}

}  // namespace tollimo
