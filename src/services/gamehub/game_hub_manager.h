#pragma once

#include "framework/game_config.h"
#include "framework/storage/local_storage_keys.h"
#include "services/gamehub/game_hub.h"

namespace tollimo {

/// The built-in achievement ids. The game's settings may name others in their place.
namespace Achievements {
inline constexpr DeploymentValue Rookie_Unlock = GameConfig::AchievementsRookieId;
inline constexpr DeploymentValue FellForFirstTime_Unlock = GameConfig::AchievementsAllFallDownId;
inline constexpr DeploymentValue AllDances_Unlock = GameConfig::AchievementsDanceMasterId;
inline constexpr DeploymentValue AllSongs_Unlock = GameConfig::AchievementsPianoMasterId;
inline constexpr DeploymentValue EnergyRefill_Unlock = GameConfig::AchievementsEnergyRefillId;
inline constexpr DeploymentValue Chef_Unlock = GameConfig::AchievementsChefUnlockId;
}  // namespace Achievements

/// How the game reaches its game hub, and what it remembers of the player's accounts.
class GameHubManager {
 public:
  using Text = const std::string&;

  static constexpr const char* USERNAME_KEYCHAIN_KEY = LocalStorageKeys::KEY_CHAIN_USERNAME;
  static constexpr const char* GAME_CENTER_ID_KEYCHAIN_KEY = LocalStorageKeys::KEY_CHAIN_GAME_CENTER_ID;
  static constexpr const char* GAME_CENTER_ALIAS_KEYCHAIN_KEY = LocalStorageKeys::KEY_CHAIN_GAME_CENTER_ALIAS;

  /// The hubs of other platforms, which stay empty on this one.
  static inline std::unique_ptr<IGameHub> GameCenter, Facebook, GameCircle;
  /// Made on first use, and never replaced.
  static IGameHub& GooglePlay();

  /// While signed out this does nothing, now or later.
  static void UnlockAchievement(Text achievementId) { GooglePlay().UnlockAchievement(achievementId); }

  static bool IgnoreGameCenter();
  static void SetIgnoreGameCenter(bool ignore);
  /// The login that the player or the main scene starts. Only the hub's listeners learn how it went.
  static void StartLogin();

  // When the store fails, a write answers false and a read none.
  static bool SetUsernameInKeyChain(Text username);
  static std::optional<std::string> UsernameInKeyChain();
  static bool IsUsernamePresentInKeyChain() { return !UsernameInKeyChain().value_or("").empty(); }
  static bool SetGameCenterValuesInKeyChain(Text gameCenterId, Text gameCenterAlias);
  static std::optional<std::string> GameCenterIdInKeyChain();
  static std::optional<std::string> GameCenterAliasInKeyChain();
  static void ClearKeyChain();

 private:
  static std::unique_ptr<IGameHub> Init();
};

}  // namespace tollimo
