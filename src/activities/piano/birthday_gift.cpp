/*
 * Hands each gift its picture and, on a tap, starts the matching birthday song at the piano, then
 * hides the present.
 */
#include "activities/piano/birthday_gift.h"

#include "activities/piano/instrument_manager.h"
#include "character/main_controller.h"
#include "engine/ui/button.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

SpriteDetails BirthdayGift::GetSpriteDetails(GiftType gift) {
  switch (gift) {
    case GiftType::Dog:
      return {"dog1", "dog", &AssetManager::InstrumentAtlas};
    case GiftType::Cat:
      return {"kitty1", "kitty", &AssetManager::InstrumentAtlas};
    case GiftType::Frog:
      return {"Frog1", "Frog", &AssetManager::InstrumentAtlas};
    case GiftType::Duck:
      return {"duck", "", &AssetManager::InstrumentAtlas};
    case GiftType::Football:
      return {"Football icon", "", &AssetManager::CommonAtlas};
    // None and Chick get a null atlas here, which makes Piano::UpdatePianoDecal set the picture by
    // name alone.
    default:
      return {};
  }
}

void BirthdayGift::OnCreate() {
  GiftButton = object().Get<engine::Button>();
  GiftButton->OnClick.Add(this, &BirthdayGift::GiftTapped);
}

void BirthdayGift::GiftTapped() {
  OnGiftTapped(type);
  // The event has already gone out, so listeners hear of the football too, but it stays shown and
  // no piano opens.
  if (type == GiftType::Football) return;
  MainController::instance->SingBirthdaySong();
  InstrumentManager::Instance->ShowPiano(RoomNames::Birthday, type);
  Hide();
}

}  // namespace tollimo
