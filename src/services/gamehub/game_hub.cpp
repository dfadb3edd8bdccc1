/*
 * Holds what the hubs have in common: state, linked player, and the helpers that report a login.
 * The public Login overload leads to the protected one with a Completion, which each hub
 * implements for its own service.
 */
#include "services/gamehub/game_hub.h"

#include "framework/util/util.h"
#include "profile/player/player.h"
#include "profile/player_profile.h"

namespace tollimo::GameHub {
namespace {

// Indexed by the enum's value, so the names must keep the order of GameHubState: Success is 5 and
// has the sixth name.
constexpr const char* kStateNames[] = {"LoggedOut", "LoggingIn", "LoginViewPresent", "Unlinked", "Found",     "Success",
                                       "Failed",    "NewUser",   "Mismatch",         "Disabled", "NoAccounts"};
// The same holds here for GameHubType.
constexpr const char* kTypeNames[] = {"GameCenterIOS",     "GooglePlayGames",  "GameCircleIOS",
                                      "GameCircleAndroid", "GameCircleKindle", "Facebook"};

}  // namespace

std::string IGameHub::ToString() const {
  // The placeholders are numbered, so the text's order differs from the arguments': Id is printed
  // first but is argument 3.
  return Util::Format(
      "[IGameHub: Id={3}, Alias={4}, IsLoggedIn={5}, State={0}, AssociatedPlayer={1}, Type={2}, "
      "LoginInvocationList={6}]",
      kStateNames[static_cast<int>(_state)], _associatedPlayer ? _associatedPlayer->ToString() : "",
      kTypeNames[static_cast<int>(Type())], Id(), Alias(), IsLoggedIn(), OnLogin.Count());
}

// The player is tested before it is dereferenced; a hub in the Success state without one is not
// linked.
bool IGameHub::IsLinked() const {
  return _state == GameHubState::Success && _associatedPlayer &&
         _associatedPlayer->PlayerId() == PlayerProfile::PlayerId();
}

void IGameHub::Login(StateCallback callback) {
  // The lambda's two parameters select the Completion overload. The callback may be empty, and
  // _state is not changed here.
  Login([callback = std::move(callback)](bool success, Text /*error*/) {
    if (callback) callback(success ? GameHubState::Success : GameHubState::Failed);
  });
}

void IGameHub::Login(const FetchPlayer&, const std::function<std::string()>&, StateCallback callback) {
  Util::Log("[IGameHub] - Calling Login");
  Login(std::move(callback));
}

// Raises no event; an override that wants OnLogout heard calls RaiseOnLogout itself, as the
// Facebook hub does.
void IGameHub::Logout() {
  _state = GameHubState::LoggedOut;
  SetAssociatedPlayer(nullptr);
}

void IGameHub::Complete(Completion completion, bool success, Text error) {
  if (completion) completion(success, error);
}

void IGameHub::RaiseOnLogin(bool status, Text error) {
  Util::Log(Util::Format("[IGameHub] RaiseOnLogin {0} err:{1}", status, error));
  OnLogin(status, error);
}

}  // namespace tollimo::GameHub
