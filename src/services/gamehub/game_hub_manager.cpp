/*
 * Gives the game one shared Google Play hub, and keeps the ignore flag in local storage and the
 * account texts in the key chain. Key chain access goes through Write and Read, which turn
 * exceptions into a plain result so that callers need no handler of their own.
 */
#include "services/gamehub/game_hub_manager.h"

#include "framework/storage/local_storage.h"
#include "framework/storage/vesk_key_chain.h"
#include "framework/util/util.h"
#include "services/gamehub/google_play_game.h"

namespace tollimo {
namespace {

bool Write(const char* key, const std::string& value) {
  try {
    VeskKeyChain::SetStringInKeyChain(key, value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::string> Read(const char* key) {
  try {
    return VeskKeyChain::GetStringFromKeyChain(key);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<IGameHub> GameHubManager::Init() {
  Util::Log("[GameHubManager] - Ctor");
  return std::make_unique<GooglePlayGame>();
}

IGameHub& GameHubManager::GooglePlay() {
  // A function-local static is built by the first call, even if several threads arrive together,
  // so the hub subscribes to the service once.
  static const std::unique_ptr<IGameHub> hub = Init();
  return *hub;
}

bool GameHubManager::IgnoreGameCenter() {
  return LocalStorage::Instance().GetBool(LocalStorageKeys::GAME_CENETER_IGNORE);
}

void GameHubManager::SetIgnoreGameCenter(bool ignore) {
  LocalStorage::Instance().SetBool(LocalStorageKeys::GAME_CENETER_IGNORE, ignore);
}

void GameHubManager::StartLogin() {
  // Starting a login revokes an earlier choice to ignore the service, and does so before the hub
  // runs, since a hub may consult the flag in its Login.
  SetIgnoreGameCenter(false);
  GooglePlay().Login();
}

bool GameHubManager::SetUsernameInKeyChain(Text username) { return Write(USERNAME_KEYCHAIN_KEY, username); }
std::optional<std::string> GameHubManager::UsernameInKeyChain() { return Read(USERNAME_KEYCHAIN_KEY); }

bool GameHubManager::SetGameCenterValuesInKeyChain(Text gameCenterId, Text gameCenterAlias) {
  // The alias is written only if the id was stored. If the alias then fails, the answer is false
  // although the new id remains.
  return Write(GAME_CENTER_ID_KEYCHAIN_KEY, gameCenterId) && Write(GAME_CENTER_ALIAS_KEYCHAIN_KEY, gameCenterAlias);
}

std::optional<std::string> GameHubManager::GameCenterIdInKeyChain() { return Read(GAME_CENTER_ID_KEYCHAIN_KEY); }
std::optional<std::string> GameHubManager::GameCenterAliasInKeyChain() { return Read(GAME_CENTER_ALIAS_KEYCHAIN_KEY); }

void GameHubManager::ClearKeyChain() {
  // Entries are overwritten with empty text rather than removed; IsUsernamePresentInKeyChain
  // counts an empty name as absent.
  SetUsernameInKeyChain("");
  SetGameCenterValuesInKeyChain("", "");
}

}  // namespace tollimo
