#include "services/notifications/notification_popup_script.h"

#include <utility>

#include "character/main_controller.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "shell/launch/game_initializer.h"

namespace tollimo {
namespace {

#ifdef __EMSCRIPTEN__
// A page has no say over the phone's details or its storage: what the browser will ask the parent is whether the page
// may show notifications, which is how his reminders come, and whether it may use the microphone.
constexpr char kExplanation[] =
    "Tollimo needs some permissions to play better\n\n1. Notifications, for his reminders \n\n"
    "2. Microphone to hear and speak back.";
#else
constexpr char kExplanation[] =
    "Tollimo needs some permissions to play better\n\n1. Phone details and storage to save data \n\n"
    "2. Microphone to hear and speak back.";
#endif

}  // namespace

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
  NotificationLabel->SetText(kExplanation);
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
