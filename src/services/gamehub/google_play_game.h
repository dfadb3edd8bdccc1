#pragma once

#include "platform/game_services.h"
#include "services/gamehub/game_hub.h"

namespace tollimo {

/// The hub of the device's game services. A successful login leaves its state at LoggingIn, in which it refuses further
/// logins: ask IsLoggedIn. While signed out, the achievement operations do nothing.
class GooglePlayGame final : public IGameHub {
 public:
  using IGameHub::Login;

  GooglePlayGame();

  GameHubType Type() const override { return GameHubType::GooglePlayGames; }
  std::optional<std::string> Id() const override;
  std::optional<std::string> Alias() const override;
  bool IsLoggedIn() const override;
  bool IsLoginViewPresent() const override { return !IsLoggedIn(); }

  /// The listeners hear of it when the service reports the sign-out.
  void Logout() override;
  void ShowLoginView() override;
  void ShowAchievementsView() override;
  void UpdateAchievement(Text achievementId, float value) override;
  void RevealAchievement(Text achievementId) override;
  void UnlockAchievement(Text achievementId) override;

 private:
  using PlayerInfo = platform::GameServices::PlayerInfo;

  void Login(Completion completion) override;
  /// Asked for once while signed in, and then kept until a sign-out.
  const std::optional<PlayerInfo>& GooglePlayerInfo() const;
  std::optional<std::string> PlayerFact(std::string PlayerInfo::*fact) const;
  void HandleAuthenticationSucceededEvent(Text userId);
  void HandleAuthenticationFailedEvent(Text error);
  void HandleUserSignedOutEvent();

  mutable std::optional<PlayerInfo> _playerInfo;
  Completion _completion;
};

}  // namespace tollimo
