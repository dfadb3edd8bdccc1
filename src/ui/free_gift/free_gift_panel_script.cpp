/*
 * Offers an outfit and gives it once Facebook is connected. OnShow picks the outfit and resets the
 * buttons, and HandleFacebookConnection later either unlocks and puts on that same outfit or
 * reports the failure. FBOutfit links the two steps and may be null in both.
 */
#include "ui/free_gift/free_gift_panel_script.h"

#include "character/main_controller.h"
#include "content/outfit.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/device/etcetera.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"
#include "services/facebook/facebook_connect_script.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

void FreeGiftPanelScript::OnCreate() {
  FacebookConnectObject->OnConnectEnded.Add(this, &FreeGiftPanelScript::HandleFacebookConnection);
  for (const auto& button : {CloseButton, AwesomeButton})
    button->OnClick.Add(this, &FreeGiftPanelScript::CloseButtonTapped);
}

void FreeGiftPanelScript::OnShow() {
  FBOutfit = WardRobeManager::OutfitUnlockableWithFB();
  // With no outfit to offer, the picture and the message stay as they were.
  if (FBOutfit) {
    AvatarSprite->SetPicture(FBOutfit->Image());
    MessageLabel->SetText(Util::Format("Get {0} for free", FBOutfit->Name()));
  }
  // Undoes the swap that an earlier successful connection made, since the panel can be shown
  // again.
  AwesomeButton->Hide();
  CloseButton->Show();
}

void FreeGiftPanelScript::HandleFacebookConnection(bool connected) {
  PopupManager::Instance->HideLoading();
  CloseButton->SetActive(!connected);
  if (connected) {
    // The connection can succeed with no outfit left. The button still changes, but nothing is
    // unlocked and no success message goes out.
    if (FBOutfit) GiveOutfit();
    return AwesomeButton->Show();
  }
  MessageBroker::Publish(Messages::FacebookConnectFailed);
  Etcetera::ShowAlert("Facebook", "You need to connect to facebook to get your free gift.", "OK");
}

void FreeGiftPanelScript::GiveOutfit() {
  FBOutfit->UnlockAsGift();
  // The id is stored before the character changes, because the next line reads the outfit to wear
  // back from the profile.
  PlayerProfile::SetCurrentOutfitId(FBOutfit->Id());
  MainController::instance->ChangeOutfit(PlayerProfile::CurrentWardRobeOutfit());
  MessageLabel->SetText(Util::Format("{0} Unlocked", FBOutfit->Name()));
  MessageBroker::Publish(Messages::FacebookConnectSuccess, "oid", FBOutfit->Id());
}

void FreeGiftPanelScript::CloseButtonTapped() {
  // The player may close the panel before the connection has ended, so the loading display is
  // taken down here too.
  PopupManager::Instance->HideLoading();
  Hide();
}

}  // namespace tollimo
