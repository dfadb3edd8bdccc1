/*
 * Ties a button to the Google Play hub. A tap opens the achievements at once when logged in;
 * otherwise it starts a login and sets ShowView, which HandleGCOnLogin acts on when the answer
 * comes. The button is refreshed on show and after every login answer.
 */
#include "services/gamehub/achievement_connect_script.h"

#include "engine/ui/button.h"
#include "profile/player_profile.h"
#include "services/gamehub/game_hub_manager.h"
#include "services/require_network.h"

namespace tollimo {

void AchievementConnectScript::OnCreate() {
  if (ConnectButton) ConnectButton->OnClick.Add(this, &AchievementConnectScript::ConnectButtonTapped);
  GameHubManager::GooglePlay().OnLogin.Add(this, &AchievementConnectScript::HandleGCOnLogin);
}

void AchievementConnectScript::UpdateGameCenterButtonInSettings() {
  if (!ConnectButton) return;
  ConnectButton->Show();
  EnableConnectButton(GameHubManager::GooglePlay().IsLoggedIn());
}

void AchievementConnectScript::HandleGCOnLogin(bool success, const std::string& /*error*/) {
  UpdateGameCenterButtonInSettings();
  // A failure leaves ShowView set, so a later successful login still opens the view.
  if (!success) return;
  PlayerProfile::SetIsGameHubConnected(true);
  if (ShowView) ShowAchievementsView();
}

void AchievementConnectScript::ShowAchievementsView() {
  GameHubManager::GooglePlay().ShowAchievementsView();
  // Cleared after use, or each later login would open the view again.
  ShowView = false;
}

void AchievementConnectScript::ConnectButtonTapped() {
  if (!RequireNetwork()) return;
  IGameHub& hub = GameHubManager::GooglePlay();
  if (hub.IsLoggedIn()) return hub.ShowAchievementsView();
  GameHubManager::StartLogin();
  ShowView = true;
}

void AchievementConnectScript::EnableConnectButton(bool value) {
  if (!ConnectButton) return;
  ConnectButton->SetEnabled(value);
  // Takes the colour of the matching button state, or a default colour where that state has none.
  const engine::Color color = (value ? ConnectButton->normal : ConnectButton->disabled).color.value_or(engine::Color());
  for (const auto& widget : ConnectButton->object().GetAllInChildren<engine::Widget>()) {
    // Inactive widgets keep the colour they had.
    if (widget->ActiveSelf()) widget->SetColor(color);
  }
}

}  // namespace tollimo
