/*
 * Moves the bubble to the point where a tap is released during a cutscene, and otherwise parks it
 * at x -100. A room switches ShouldMove on. The end of a Bubble scene is handled here, while for
 * other scenes the room must call the bubble back itself.
 */
#include "rooms/bubble_control_script.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "shell/cutscenes/cut_scene_manager.h"

namespace tollimo {

void BubbleControlScript::OnCreate() {
  CutSceneManager::instance->OnCutSceneFinished.Add(this, [this](CutSceneType type, GameMessageType, const auto&) {
    if (type != CutSceneType::Bubble) return;
    ShouldMove = false;
    ResetPosition();
  });
}

void BubbleControlScript::OnFrame() {
  if (!ShouldMove || !engine::Input::PointerUp() || !CutSceneManager::instance->CurrentPlayingCutScene) return;
  const engine::Vec3 finger = engine::Camera::Ui().ScreenToWorld({engine::Input::PointerPosition(), 0});
  object().SetWorldPosition({finger.x, finger.y, object().WorldPosition().z});
}

void BubbleControlScript::SetPosition(RoomNames room) {
  ResetPosition();
  object().position.y = room == RoomNames::Birthday ? 5.216f : 3.769f;
}

void BubbleControlScript::ResetPosition() { object().position.x = -100; }

}  // namespace tollimo
