/*
 * Adapts the platform's game services to the hub interface. Login and ShowLoginView only start an
 * authentication; its outcome comes back through the service events subscribed in the constructor,
 * whose handlers settle the stored completion and then tell the hub's listeners. Whether the
 * player is signed in is asked of the service each time, while the player's details are cached.
 */
#include "services/gamehub/google_play_game.h"

#include "framework/util/util.h"

namespace tollimo {
namespace {

platform::GameServices& Service() { return platform::GameServices::Current(); }

}  // namespace

GooglePlayGame::GooglePlayGame() {
  Util::Log("[GooglePlayGame] - Ctor");
  Service().OnAuthSucceeded.Add(this, &GooglePlayGame::HandleAuthenticationSucceededEvent);
  Service().OnAuthFailed.Add(this, &GooglePlayGame::HandleAuthenticationFailedEvent);
  Service().OnSignedOut.Add(this, &GooglePlayGame::HandleUserSignedOutEvent);
}

const std::optional<GooglePlayGame::PlayerInfo>& GooglePlayGame::GooglePlayerInfo() const {
  // Nothing is cached while signed out, so a call made too early does not block a later one from
  // fetching the player.
  if (!_playerInfo && IsLoggedIn()) _playerInfo = Service().LocalPlayer();
  return _playerInfo;
}

std::optional<std::string> GooglePlayGame::PlayerFact(std::string PlayerInfo::*fact) const {
  // Without a player, an empty PlayerInfo stands in, so a missing player and an empty field both
  // come out as none.
  const std::string text = GooglePlayerInfo().value_or(PlayerInfo{}).*fact;
  return text.empty() ? std::nullopt : std::optional(text);
}

std::optional<std::string> GooglePlayGame::Id() const { return PlayerFact(&PlayerInfo::id); }
std::optional<std::string> GooglePlayGame::Alias() const { return PlayerFact(&PlayerInfo::name); }
bool GooglePlayGame::IsLoggedIn() const { return Service().IsSignedIn(); }

void GooglePlayGame::Login(Completion completion) {
  Util::Log("[GooglePlayGame] Login");
  // A refused call returns before its completion is stored, so the one already waiting is not
  // replaced.
  if (State() == GameHubState::LoggingIn) return;
  UpdateState(GameHubState::LoggingIn);
  Util::Log("[GooglePlayGame] - Login");
  _completion = std::move(completion);
  Util::Log("[GooglePlayGame] - Login calling authenticate");
  // When already signed in, no authentication is started. The success handler is called directly,
  // so the completion and the listeners are served before Login returns.
  if (IsLoggedIn()) return HandleAuthenticationSucceededEvent(Id().value_or(""));
  Service().Authenticate();
}

void GooglePlayGame::ShowLoginView() {
  if (!IsLoggedIn()) Service().Authenticate();
}

void GooglePlayGame::Logout() {
  IGameHub::Logout();
  _playerInfo.reset();
  Service().SignOut();
}

void GooglePlayGame::HandleAuthenticationSucceededEvent(Text userId) {
  Util::Log("[GooglePlayGame] HandleAuthenticationSucceededEvent : " + userId);
  Complete(_completion, true, "");
  RaiseOnLogin(true, "");
}

void GooglePlayGame::HandleAuthenticationFailedEvent(Text error) {
  Util::Log("[GooglePlayGame] HandleAuthenticationFailedEvent : " + error);
  Complete(_completion, false, error);
  // The state leaves LoggingIn before the listeners are told, so they find Failed and a new login
  // is no longer refused.
  UpdateState(GameHubState::Failed);
  RaiseOnLogin(false, error);
}

void GooglePlayGame::HandleUserSignedOutEvent() {
  Util::Log("[GooglePlayGame] HandleUserSignedOutEvent");
  UpdateState(GameHubState::LoggedOut);
  // Logout has cleared this already, but a call to Id or Alias before the service confirmed could
  // have filled it again. A sign-out that did not begin in Logout also ends up here.
  _playerInfo.reset();
  RaiseOnLogout();
}

void GooglePlayGame::ShowAchievementsView() {
  if (IsLoggedIn()) Service().ShowAchievements();
}

void GooglePlayGame::UpdateAchievement(Text achievementId, float value) {
  // The service counts in whole steps, so the value is rounded first: 2.6 is sent as 3.
  if (IsLoggedIn()) Service().Increment(achievementId, Util::RoundToInt(value));
}

void GooglePlayGame::RevealAchievement(Text achievementId) {
  if (IsLoggedIn()) Service().Reveal(achievementId);
}

void GooglePlayGame::UnlockAchievement(Text achievementId) {
  if (IsLoggedIn()) Service().Unlock(achievementId, true);
}

}  // namespace tollimo
