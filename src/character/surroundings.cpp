/*
 * Forwards what the character code asks to the managers of scenes, cut-scenes, sound and profile.
 * The manager instances are dereferenced unchecked, so those managers must exist before the first
 * call.
 */
#include "character/surroundings.h"

#include "content/rules/game_settings.h"
#include "framework/game_config.h"
#include "profile/profile_hooks.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"

namespace tollimo::surroundings {

bool IsIn(RoomNames room) { return GameSceneManager::Instance->CurrentRoom == room; }

bool IsPlayingList() { return GameSceneManager::Instance->isPlayingList; }

bool CanPlayCutScene() { return CutSceneManager::instance->CanPlayCutScene; }

// With no current cut-scene the answer is false, although nothing plays.
bool HasCutSceneEnded() {
  return CutSceneManager::instance->CurrentPlayingCutScene && !CutSceneManager::instance->IsPlaying();
}

void PlaySound(const std::string& name) { SoundManager::instance->PlaySound(name); }

void StopSound() { SoundManager::instance->StopSound(); }

void UnlockAchievement(std::string (GameSettingsConfig::*setting)() const, const DeploymentValue& fallback) {
  // Without settings, or with an empty id in them, the fallback supplies the id.
  const auto settings = GameSettingsManager::ConfigDetails();
  const std::string id = settings ? (*settings.*setting)() : "";
  ProfileHooks::UnlockAchievement(id.empty() ? fallback() : id);
}

}  // namespace tollimo::surroundings
