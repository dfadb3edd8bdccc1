/*
 * Takes the name from the field, stores it on the device and sends it to the backend. The popup
 * closes without waiting for the reply, which only takes down the loading screen and may show an
 * alert.
 */
#include "ui/name_popup/name_popup_script.h"

#include "backend/tollimo_api.h"
#include "engine/ui/text_input.h"
#include "framework/storage/local_storage.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "ui/name_popup/player_name.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

void NamePopupScript::OnCreate() { NameInput->OnSubmit.Add(this, &NamePopupScript::OnSubmit); }

void NamePopupScript::OnShow() {
  NameInput->SetValue(PlayerProfile::PlayerName());
  // With the old name selected, typing replaces it.
  NameInput->SelectAll();
}

void NamePopupScript::OnSubmit() {
  const std::string name = NameInput->Value();
  // A name that is too short leaves the popup open and nothing saved.
  if (!player_name::CheckLength(name)) return;
  // Goes up before the request, because the reply is what takes it down.
  PopupManager::Instance->ShowLoading(player_name::kUpdating);
  UpdateName(name);
  GameSceneManager::Instance->ShowNotificationPopup(true);
  Hide();
}

void NamePopupScript::UpdateName(const std::string& name) {
  {
    const LocalStorage::Batch batch;
    PlayerProfile::SetNameAfterTutorial(name);
    PlayerProfile::SetFullName(name);
    PlayerProfile::SetPlayerName(name);
  }
  TollimoApi::PlayerUpdateName(name, [](bool updated, const std::string& error) {
    if (PopupManager::Instance) PopupManager::Instance->HideLoading();
    // For a player whom the backend does not know yet nothing went wrong: the name follows the registration.
    if (!updated && TollimoApi::IsRegistered()) player_name::ShowUpdateFailure(error);
  });
}

}  // namespace tollimo
