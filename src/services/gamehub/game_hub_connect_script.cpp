/*
 * Keeps a settings button in step with the sign-in state of the Google Play hub, and turns a tap
 * into a login or a logout. The hub's events and each showing of the screen lead to the same
 * refresh, which asks the hub again instead of keeping a flag here. ConnectButton has to be
 * assigned before OnCreate runs, or its taps are not subscribed.
 */
#include "services/gamehub/game_hub_connect_script.h"

#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/text/game_messages.h"
#include "profile/player/player.h"
#include "profile/player_profile.h"
#include "services/gamehub/achievement_connect_script.h"
#include "services/gamehub/game_hub_manager.h"
#include "services/require_network.h"

namespace tollimo {
namespace {

void TellThereIsNoAccount() {
  // The permission decides the advice: if accounts may be read, the player is sent to the device
  // settings to add one; if not, the denial itself is the message.
  const FixedText message = Etcetera::CheckIfPermissionGranted(Etcetera::Permissions::GET_ACCOUNTS)
                                ? GameMessages::Please_login_to_a_Google_Account_via_your_device_settings_
                                : GameMessages::Permission_Denied;
  Etcetera::ShowAlert(GameMessages::Login(), message(), GameMessages::OK());
}

}  // namespace

void GameHUBConnectScript::OnCreate() {
  if (ConnectButton) ConnectButton->OnClick.Add(this, &GameHUBConnectScript::ConnectButtonTapped);
  GameHubManager::GooglePlay().OnLogin.Add(this, &GameHUBConnectScript::HandleGCOnLogin);
  GameHubManager::GooglePlay().OnLogout.Add(this, &GameHUBConnectScript::HandleGCOnLogout);
}

engine::Handle<engine::Label> GameHUBConnectScript::ButtonLabel() const {
  return ConnectButton ? ConnectButton->object().GetInChildren<engine::Label>() : nullptr;
}

void GameHUBConnectScript::UpdateGameCenterButtonInSettings() {
  if (ConnectButton) ConnectButton->Show();
  const auto label = ButtonLabel();
  if (!label) return;
  const bool signedIn = GameHubManager::GooglePlay().IsLoggedIn();
  label->SetText(signedIn ? GameMessages::LOGOUT() : GameMessages::Login());
  if (ConnectIcon) ConnectIcon->SetPicture("gp_icon");
  if (AchievementPanel) AchievementPanel->EnableConnectButton(signedIn);
}

void GameHUBConnectScript::HandleGCOnLogin(bool success, const std::string& /*error*/) {
  // This comes before the look at success, so that a failed login also brings the label and the
  // panel back to what the hub reports.
  UpdateGameCenterButtonInSettings();
  if (success) PlayerProfile::SetIsGameHubConnected(true);
  const IGameHub& hub = GameHubManager::GooglePlay();
  switch (hub.State()) {
    case GameHubState::Found:
      PlayerProfile::SetGooglePlayId(hub.Id().value_or(""));
      if (hub.AssociatedPlayer()) PlayerProfile::SetUserDetails(hub.AssociatedPlayer()->Name().value_or(""));
      break;
    case GameHubState::Success:
      if (OnGameHubConnected) OnGameHubConnected(true);
      break;
    case GameHubState::NoAccounts:
      TellThereIsNoAccount();
      break;
    default:
      break;
  }
}

void GameHUBConnectScript::ConnectButtonTapped() {
  if (!RequireNetwork()) return;
  // The hub's answer, not the label, decides the direction of the tap. A login's outcome arrives
  // later through HandleGCOnLogin, so nothing is refreshed here.
  if (!GameHubManager::GooglePlay().IsLoggedIn()) return GameHubManager::StartLogin();
  PlayerProfile::SetIsGameHubConnected(false);
  GameHubManager::GooglePlay().Logout();
  UpdateGameCenterButtonInSettings();
  // The service may take a while to agree.
  if (const auto label = ButtonLabel()) label->SetText("Login");
  // The refresh above passes on the hub's answer, which may still be signed in until the sign-out
  // is confirmed, so the panel is switched off explicitly.
  if (AchievementPanel) AchievementPanel->EnableConnectButton(false);
}

}  // namespace tollimo
