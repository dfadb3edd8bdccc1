/*
 * Brings the game from a fresh save to the point where a script can play it. SkipFirstRun prepares
 * the profile and the permissions, then Launch starts the game and runs frames until the scene
 * manager exists and has stopped loading.
 */
#include <stdexcept>

#include "app/application.h"
#include "framework/device/permissions.h"
#include "framework/storage/local_storage.h"
#include "framework/storage/local_storage_keys.h"
#include "framework/util/date_time.h"
#include "pilot/pilot.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"

namespace pilot {

using tollimo::GameSceneManager;
using tollimo::PlayerProfile;

void SkipFirstRun() {
  PlayerProfile::Initialize();
  PlayerProfile::SetShouldShowTutorial(false);
  PlayerProfile::SetShowNotificationPopup(false);
  tollimo::LocalStorage::Instance().SetInt(tollimo::LocalStorageKeys::INSTALLED_DATE,
                                           tollimo::Util::CurrentUTCTimestamp());
  tollimo::Etcetera::RequestAllPermissions();
}

void Launch() {
  tollimo::StartGame();
  const auto ready = [] { return GameSceneManager::Instance && !GameSceneManager::Instance->isLoading(); };
  // Ten virtual seconds are 600 frames, however long they really take.
  if (!WaitUntil(ready, 10)) throw std::runtime_error("the game did not get past its splash");
}

// Empty until there is a scene manager, so it may be asked before Launch.
std::string Room() { return GameSceneManager::Instance ? ToString(GameSceneManager::Instance->CurrentRoom) : ""; }

}  // namespace pilot
