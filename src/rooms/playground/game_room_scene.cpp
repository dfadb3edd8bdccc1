#include "rooms/playground/game_room_scene.h"

#include "activities/ball_game/throw_simulation.h"
#include "character/main_controller.h"
#include "engine/render/camera.h"
#include "rooms/room_look.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

using engine::Camera;

/// The camera steps back from the room's view, so that the ball has room to fly.
constexpr float kCameraStepBack = 0.65f;

}  // namespace

void GameRoomScene::OnCreate() { FootballGame->OnClose.Add(this, &GameRoomScene::HandleClose); }

void GameRoomScene::OnShow() {
  // Set, not moved, so that a second showing leaves the camera where the first did.
  Camera::Main().position = FootballGame->CameraPosition - engine::Vec3(0, 0, kCameraStepBack);
  FootballGame->Show();
}

void GameRoomScene::OnHide() {
  // It is also hidden when the scene is taken down, piece by piece.
  if (!FootballGame || !MainController::instance) return;
  FootballGame->Hide();
  Camera::Main().position = FootballGame->CameraPosition;
  MainController::instance->ShowPartyHat(false);
}

void GameRoomScene::HandleClose() {
  if (ActiveSelf()) CloseButtonTapped();
}

void GameRoomScene::CloseButtonTapped() {
  Hide();
  GameSceneManager::Instance->HandleSceneChange(RoomNames::Default);
}

GameRoomScene& BuildGameRoom(engine::Object& parent, ThrowSimulation& ballGame) {
  auto& room = look::Room(parent, "GameRoom").Add<GameRoomScene>();
  room.FootballGame = ballGame;
  return room;
}

}  // namespace tollimo
