#pragma once

#include "engine/scene/object.h"
#include "rooms/idling_room.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
}

namespace tollimo {

/// The garden in the rain. Tollimo plays under his umbrella, and a frog and a duck answer taps.
class RainRoomScene final : public IdlingRoom {
 public:
  engine::Handle<engine::Button> CloseButton, FrogButton, DuckButton;
  /// The puddle may be absent.
  engine::Handle<engine::Object> RainFX, PuddleFX;

  void CloseButtonTapped();
  void FrogButtonTapped();
  void DuckButtonTapped();
  void ShowIdleAnim();
  void HandleCutSceneDone(CutSceneType type);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;
  void OnHide() override;

  void ShowGarden(bool value);
};

RainRoomScene& BuildRainRoom(engine::Object& parent);

}  // namespace tollimo
