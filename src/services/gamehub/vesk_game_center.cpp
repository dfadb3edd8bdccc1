/*
 * Adapts the native game centre, reached through VeskGameCenterBridge, to the hub interface. Login
 * stores its completion and asks the bridge; the status comes back to HandleOnLoginCallback, which
 * updates the state, settles the completion and then informs the listeners.
 */
#include "services/gamehub/vesk_game_center.h"

#include "framework/util/util.h"
#include "services/gamehub/game_hub_manager.h"

namespace tollimo {

VeskGameCenter::VeskGameCenter() {
  Util::Log("[VeskGameCenter] - Ctor");
  Bridge::OnLoginCallback().Add(this, &VeskGameCenter::HandleOnLoginCallback);
}

void VeskGameCenter::Login(Completion completion) {
  if (GameHubManager::IgnoreGameCenter() && State() == GameHubState::LoggingIn) return;
  UpdateState(GameHubState::LoggingIn);
  Util::Log("[VeskGameCenter] - Login");
  _completion = std::move(completion);
  Util::Log("[VeskGameCenter] - Login calling authenticate");
  // A player who is already authenticated takes the same path as a native answer, but within this
  // call.
  if (Bridge::IsAuthenticated()) return HandleOnLoginCallback(Bridge::GCLoginStatus::Success);
  Bridge::Login();
}

void VeskGameCenter::HandleOnLoginCallback(Bridge::GCLoginStatus gcStatus) {
  Util::Log("[VeskGameCenter] HandleOnLoginCallback");
  std::string error;
  if (gcStatus == Bridge::GCLoginStatus::LoginViewPresent) UpdateState(GameHubState::LoginViewPresent);
  if (gcStatus == Bridge::GCLoginStatus::Error) {
    error = Bridge::GetLastError();
    Util::Log("[VeskGameCenter] - Processing error now" + error);
    ProcessError(error);
  }
  // Only Success counts as true. LoginViewPresent therefore completes with false and an empty
  // error text, as the login is not finished yet.
  const bool success = gcStatus == Bridge::GCLoginStatus::Success;
  Complete(_completion, success, error);
  RaiseOnLogin(success, "");
}

void VeskGameCenter::ProcessError(Text errorStr) {
  const Json error = Json::TryParse(errorStr);
  // Both values must match, since a code has meaning only within its domain: code 2 with
  // "GKErrorDomain" disables the hub, while code 3 with the same domain does not.
  if (error[ERROR_CODE_KEY].AsInt() == ERROR_CODE_VALUE_DISABLE &&
      error[ERROR_DOMAIN_KEY].AsString() == ERROR_DOMAIN_VALUE_DISABLED) {
    UpdateState(GameHubState::Disabled);
  }
}

// Id and Alias wrap plain strings in this class, so both optionals hold a value, even if it is
// empty text.
void VeskGameCenter::PersistDataLocally() { GameHubManager::SetGameCenterValuesInKeyChain(*Id(), *Alias()); }

void VeskGameCenter::ShowAchievementsView() {
  if (IsLoggedIn()) Bridge::ShowAchievements();
}

void VeskGameCenter::UnlockAchievement(Text achievementId) {
  if (IsLoggedIn()) Bridge::UnlockAchievement(achievementId);
}

}  // namespace tollimo
