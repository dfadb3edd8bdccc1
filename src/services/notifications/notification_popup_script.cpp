#include "services/notifications/notification_popup_script.h"

#include <string>
#include <utility>

#include "character/main_controller.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "shell/launch/game_initializer.h"

namespace tollimo {

void NotificationPopupScript::OnStart() {
  OkButton->OnClick.Add(this, &NotificationPopupScript::OKButtonTapped);
  NoButton->OnClick.Add(this, &NotificationPopupScript::NoButtonTapped);
}

void NotificationPopupScript::OnPause() {
  if (IsFirstTime) PlayerProfile::SetShowNotificationPopup(true);
}

void NotificationPopupScript::Show(bool isNew) {
  object().Show();
  IsFirstTime = isNew;
  NoButton->Hide();
  // Numbered as the popup has always shown them, with a space at the end of each line but the last.
  std::string explanation = "Tollimo needs some permissions to play better";
  const auto asked = platform::Device::Current().PermissionsAsked();
  for (std::size_t i = 0; i < asked.size(); ++i)
    explanation += "\n\n" + std::to_string(i + 1) + ". " + asked[i] + (i + 1 < asked.size() ? " " : "");
  NotificationLabel->SetText(explanation);
}

void NotificationPopupScript::Answer(bool accepted) {
  PlayerProfile::SetShowNotificationPopup(!accepted);
  Hide();
  GoOn(std::exchange(IsFirstTime, false), accepted);
}

void NotificationPopupScript::GoOn(bool isNew, bool accepted) {
  if (isNew) {
    GameSceneManager::Instance->GoToLivingRoom();
    GameSceneManager::Instance->AskNotificationPermissions(accepted);
  } else {
    GameInitializer::Instance->InitializePlugins();
  }
  // He was refused the microphone when the room opened, and would stay deaf until the next one.
  MainController::instance->StopListeningAndTalking();
  MainController::instance->StartListeningTalking();
}

}  // namespace tollimo
