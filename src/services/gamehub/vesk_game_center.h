#pragma once

#include "services/gamehub/game_hub.h"
#include "services/gamehub/vesk_game_center_bridge.h"

namespace tollimo {

/// The hub of a game-centre service, for a platform that has one. Revealing an achievement unlocks it.
class VeskGameCenter final : public IGameHub {
 public:
  using IGameHub::Login;

  static constexpr char ERROR_CODE_KEY[] = "code";
  static constexpr char ERROR_DOMAIN_KEY[] = "domain";
  static constexpr char ERROR_DESCRIPTION_KEY[] = "description";
  /// Together, these say that the service is switched off on this device.
  static constexpr char ERROR_DOMAIN_VALUE_DISABLED[] = "GKErrorDomain";
  static constexpr int ERROR_CODE_VALUE_DISABLE = 2;

  VeskGameCenter();

  GameHubType Type() const override { return GameHubType::GameCenterIOS; }
  std::optional<std::string> Id() const override { return Bridge::PlayerId(); }
  std::optional<std::string> Alias() const override { return Bridge::PlayerAlias(); }
  bool IsLoggedIn() const override { return Bridge::IsAuthenticated(); }
  bool IsLoginViewPresent() const override { return Bridge::IsLoginViewPresent(); }

  void ShowLoginView() override { Bridge::ShowLoginView(); }
  void PersistDataLocally() override;
  void ShowAchievementsView() override;
  void UnlockAchievement(Text achievementId) override;

 private:
  using Bridge = VeskGameCenterBridge;

  void Login(Completion completion) override;
  void HandleOnLoginCallback(Bridge::GCLoginStatus gcStatus);
  void ProcessError(Text errorStr);

  Completion _completion;
};

}  // namespace tollimo
