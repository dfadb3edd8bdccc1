/*
 * Holds the checks and steps that several rooms share, as free functions without state of their
 * own. They read the shell, the cut-scene manager, the profile and the settings at each call, so
 * an answer holds only for the moment it is given.
 */
#include "rooms/room_rules.h"

#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "content/rules/game_settings.h"
#include "framework/messaging/message_bus.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

bool CanStartActivity() {
  const GameSceneManager& shell = *GameSceneManager::Instance;
  return shell.isInputEnabled && !shell.isPlayingList && !CutSceneManager::instance->IsPlaying();
}

bool PayForActivity(const DailyItem& item, const std::string& via) {
  // The tutorial test comes first and cuts the other short, so no energy is taken and no popup
  // opens during it.
  return PlayerProfile::ShouldShowTutorial() || GameSceneManager::PayEnergy(item.Energy(), via);
}

bool PlayFreeScene(CutSceneType scene, void (*count)(int)) {
  // The use is counted only once the scene is known to be able to play.
  if (!CutSceneManager::instance->CanPlayCutScene) return false;
  count(1);
  CutSceneManager::instance->PlayCutScene(scene);
  return true;
}

void StartNextDance() {
  MainController& tollimo = *MainController::instance;
  // Left of the middle he is still walking in.
  if (tollimo.object().WorldPosition().x < 0) return;
  tollimo.StopDance();
  tollimo.Dance();
}

// The mark may stand anywhere in the name, not just at its start.
bool IsDanceSong(const std::string& song) { return song.find("Dance_") != std::string::npos; }

std::string MusicPlayerPicture() {
  const std::string theme = PlayerProfile::CurrentThemeId();
  if (theme == GameThemeType::CricketTheme) return "CricketSpeaker";
  return theme == GameThemeType::RoyalTheme ? "RoyalSpeaker" : "Ipod";
}

void SoilTollimo(int fallbackCleanAmount) {
  const auto settings = GameSettingsManager::ConfigDetails();
  const auto kitchen = settings ? settings->GetRoomSettings("Kitchen") : nullptr;
  // The fallback serves both when there are no settings at all and when they have no entry for the
  // kitchen.
  const int amount = kitchen ? kitchen->CleanAddAmt() : fallbackCleanAmount;
  MessageBus::Instance().SendMessage({.Type = GameMessageType::CLEAN, .IntValue = amount, .GameElementId = ""});
}

void CloseRoom(engine::Component& room) {
  // Hiding comes first and clears the room's own flag, so that its OnHide sees an ordinary leave
  // and tidies up before the living room is shown.
  room.Hide();
  GameSceneManager::Instance->GoToLivingRoom();
}

// A room that is left has had its own flag cleared.
bool IsSceneEnding(const engine::Component& room) { return room.ActiveSelf(); }

bool HasNetwork() { return platform::Device::Current().IsOnline(); }

}  // namespace tollimo
