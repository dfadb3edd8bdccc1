#include "rooms/playground/game_room_scene.h"

#include "activities/ball_game/throw_simulation.h"
#include "character/main_controller.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

void GameRoomScene::OnCreate() { FootballGame->OnClose.Add(this, &GameRoomScene::HandleClose); }

void GameRoomScene::OnShow() { FootballGame->ShowInPlayground(); }

void GameRoomScene::OnHide() {
  if (!FootballGame || !MainController::instance) return;
  FootballGame->Hide();
  engine::Camera::Main().position = FootballGame->CameraPosition;
  MainController::instance->ShowPartyHat(false);
}

void GameRoomScene::HandleClose() {
  if (ActiveSelf()) CloseButtonTapped();
}

void GameRoomScene::CloseButtonTapped() {
  Hide();
  GameSceneManager::Instance->HandleSceneChange(RoomNames::Default);
}

}  // namespace tollimo
