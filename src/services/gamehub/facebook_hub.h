#pragma once

#include "services/gamehub/game_hub.h"

namespace tollimo::GameHub {

/// The Facebook login as a hub, without achievements. The save remembers that a login is waiting for its answer, since
/// the game may be killed behind Facebook's screen. A login leaves its state alone.
class Facebook final : public IGameHub {
 public:
  using IGameHub::Login;

  Facebook();

  GameHubType Type() const override { return GameHubType::Facebook; }
  std::optional<std::string> Id() const override;
  std::optional<std::string> Alias() const override;
  bool IsLoggedIn() const override;
  bool IsLoginViewPresent() const override { return false; }

  void Logout() override;
  /// Facebook has no view apart from its login.
  void ShowLoginView() override {}

 private:
  void Login(Completion completion) override;
};

}  // namespace tollimo::GameHub
