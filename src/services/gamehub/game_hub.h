#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/event.h"

namespace tollimo {

class Player;

enum class GameHubState {
  LoggedOut,
  LoggingIn,
  LoginViewPresent,
  Unlinked,
  Found,
  Success,
  Failed,
  NewUser,
  Mismatch,
  Disabled,
  NoAccounts,
};

enum class GameHubType { GameCenterIOS, GooglePlayGames, GameCircleIOS, GameCircleAndroid, GameCircleKindle, Facebook };

namespace GameHub {

/// An account at an outside game service, for signing in and for achievements. Its state is not saved.
class IGameHub : public engine::Tracked {
 public:
  using Text = const std::string&;
  using StateCallback = std::function<void(GameHubState)>;

  /// Methods of their owners, each listed once however often it is added.
  template <class... Args>
  class Listeners : engine::Event<Args...> {
   public:
    template <class T, class Method>
    void Add(T* owner, Method method) {
      this->AddOnce(owner, method);
    }
    using engine::EventBase::Remove;

   private:
    friend class IGameHub;
    int Count() const {
      const auto slots = this->Snapshot();
      return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot->Live(); }));
    }
  };

  /// With whether it succeeded, and the error.
  Listeners<bool, Text> OnLogin;
  Listeners<> OnLogout;

  virtual ~IGameHub() = default;
  std::string ToString() const;

  GameHubState State() const { return _state; }
  void UpdateState(GameHubState state) { _state = state; }
  /// The backend's player that is linked to the account, if any.
  const std::shared_ptr<Player>& AssociatedPlayer() const { return _associatedPlayer; }
  /// Whether that is the player of this device.
  virtual bool IsLinked() const;

  virtual GameHubType Type() const = 0;
  virtual std::optional<std::string> Id() const = 0;
  virtual std::optional<std::string> Alias() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual bool IsLoginViewPresent() const = 0;

  /// Calls back with Success or Failed, whatever State says then.
  void Login(StateCallback callback = {});
  virtual void Logout();
  virtual void ShowLoginView() = 0;
  virtual void PersistDataLocally() {}

  // A hub without achievements leaves these as they are.
  virtual void ShowAchievementsView() {}
  virtual void UpdateAchievement(Text /*achievementId*/, float /*value*/) {}
  virtual void RevealAchievement(Text achievementId) { UnlockAchievement(achievementId); }
  virtual void UnlockAchievement(Text /*achievementId*/) {}

 protected:
  using Completion = std::function<void(bool success, Text error)>;
  using FetchPlayer = std::function<void(Text id, std::function<void(std::shared_ptr<Player>)>)>;

  virtual void Login(Completion completion) = 0;
  /// No hub looks its player up at the backend, so neither fetch is called.
  virtual void Login(const FetchPlayer& fetchPlayer, const std::function<std::string()>& fetchId,
                     StateCallback callback);
  void SetAssociatedPlayer(std::shared_ptr<Player> player) { _associatedPlayer = std::move(player); }
  /// By value, as the completion may start another login, which replaces it.
  static void Complete(Completion completion, bool success, Text error);
  void RaiseOnLogin(bool status, Text error);
  void RaiseOnLogout() { OnLogout(); }

 private:
  GameHubState _state = GameHubState::LoggedOut;
  std::shared_ptr<Player> _associatedPlayer;
};

}  // namespace GameHub

using GameHub::IGameHub;

}  // namespace tollimo
