/*
 * Fetches the text anew on each call and keeps no copy.
 */
#include "framework/game_config.h"

#include "engine/resources/deployment.h"

namespace tollimo {

std::string DeploymentValue::operator()() const { return engine::Deployment::Text(key); }

}  // namespace tollimo
