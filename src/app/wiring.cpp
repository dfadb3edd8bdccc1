/*
 * Fills the hooks, function slots that lower layers call without knowing the managers behind them.
 * The lambdas look their manager up at each call, not when they are connected, so they can be set
 * before the house exists.
 */
#include "app/wiring.h"

#include <utility>

#include "backend/backend_hooks.h"
#include "character/main_controller.h"
#include "content/content_hooks.h"
#include "content/travel_location.h"
#include "profile/profile_hooks.h"
#include "services/facebook/facebook_sdk.h"
#include "services/gamehub/game_hub_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

namespace {

/// These may be called while the splash shows, before there is a house.
void ConnectHouse() {
  // Gives null while there is no asset manager, so the caller must be ready for that.
  ContentHooks::GetOutfitForSuffix = [](const std::string& suffix) {
    return AssetManager::instance ? AssetManager::instance->GetOutfitForSuffix(suffix) : nullptr;
  };
  // Without a house the outfit is dropped, not kept for later.
  ContentHooks::SetOutfit = [](engine::Handle<WardRobeOutfit> look) {
    if (MainController::instance) MainController::instance->SetOutfit(look);
  };
  ContentHooks::LoadNewTheme = [] {
    if (GameSceneManager::Instance) GameSceneManager::Instance->LoadNewTheme();
  };
  ProfileHooks::ShownTravelLocation = []() -> std::optional<std::string> {
    const auto& house = GameSceneManager::Instance;
    // CurrentLocation is tested as well as the room, because it is dereferenced below. In any
    // other room the answer is empty.
    if (!house || house->CurrentRoom != RoomNames::Travel || !house->CurrentLocation) return std::nullopt;
    return house->CurrentLocation->Id();
  };
}

void ConnectAccounts() {
  BackendHooks::FacebookUserId = [] { return FacebookSDK::Instance().UserId(); };
  BackendHooks::FacebookAccessToken = [] { return FacebookSDK::Instance().AccessToken(); };
  ProfileHooks::SetUsernameInKeyChain = GameHubManager::SetUsernameInKeyChain;
  ProfileHooks::IsGameHubLoggedIn = [] { return GameHubManager::GooglePlay().IsLoggedIn(); };
  ProfileHooks::MarkGameHubSuccess = [] { GameHubManager::GooglePlay().UpdateState(GameHubState::Success); };
  ProfileHooks::UnlockAchievement = GameHubManager::UnlockAchievement;
}

}  // namespace

void ConnectLayers() {
  static bool connected = false;
  // The exchange returns the old value: false on the first call, which goes on, and true on later
  // ones, which stop here.
  if (std::exchange(connected, true)) return;
  ConnectProfile();
  ConnectOnlineServices();
  ConnectHouse();
  ConnectAccounts();
}

}  // namespace tollimo
