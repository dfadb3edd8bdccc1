#include "character/explosion_handler.h"

#include "character/main_controller.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

void ExplosionHandler::OnShow() {
  const std::string& soot = AssetManager::instance->DirtyTollimoTexture;
  if (!soot.empty()) MainController::instance->ChangeBodyTexture(soot);
}

void ExplosionHandler::OnHide() {
  // It is also hidden as the scene is torn down.
  if (!MainController::instance || !MainController::instance->CharacterMesh || !AssetManager::instance) return;
  MainController::instance->ChangeBodyTexture(AssetManager::instance->DefaultTollimoTexture);
}

}  // namespace tollimo
