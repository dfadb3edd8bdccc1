/*
 * Builds the strings of the player document that cannot be constants: the displayed name, and two
 * video keys that read the provider id from GameConfig at each call.
 */
#include "profile/player/player_schema.h"

#include "framework/game_config.h"

namespace tollimo::Schema::Player {

std::string FormatName(const std::string& name, int suffix) {
  return suffix == 0 ? name : name + "#" + std::to_string(suffix);
}

std::string GameDataFields::EngineVideoStarted() { return "v_" + GameConfig::EngineAdsProviderId() + "_start"; }

std::string GameDataFields::EngineVideoCompleted() { return "v_" + GameConfig::EngineAdsProviderId() + "_complete"; }

}  // namespace tollimo::Schema::Player
