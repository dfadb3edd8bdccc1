#pragma once

#include <string>

#include "shell/room_names.h"

namespace tollimo {

struct DeploymentValue;
class GameSettingsConfig;

/// What Tollimo, his meters and his thoughts all ask of the game around them.
namespace surroundings {

bool IsIn(RoomNames room);
bool IsPlayingList();
/// False while a cut-scene runs.
bool CanPlayCutScene();
/// Whether there has been a cut-scene, and the latest one is over.
bool HasCutSceneEnded();
void PlaySound(const std::string& name);
void StopSound();
/// The one whose id the game settings give, or else the deployment's own.
void UnlockAchievement(std::string (GameSettingsConfig::*setting)() const, const DeploymentValue& fallback);

}  // namespace surroundings
}  // namespace tollimo
