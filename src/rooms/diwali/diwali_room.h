#pragma once

#include "engine/scene/object.h"
#include "rooms/idling_room.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace tollimo {

/// Diwali night. Tollimo lights a sparkler, a fountain or a rocket, and in between watches the fireworks in the sky.
class FestivalRoomScene final : public IdlingRoom {
 public:
  engine::Handle<engine::Button> CloseButton, SparklerButton, AnarButton, RocketButton;
  engine::Handle<engine::Object> FXFireworks;
  engine::Handle<engine::AudioSource> BGAudio;

  void CloseButtonTapped();
  void SparklerButtonTapped();
  void AnarButtonTapped();
  void RocketButtonTapped();
  void ShowIdleAnim();
  void HandleCutSceneDone(CutSceneType type);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;
  void OnHide() override;

  void Light(CutSceneType firework, void (*count)(int));
  void FollowSoundSwitch();
};

FestivalRoomScene& BuildDiwaliRoom(engine::Object& parent);

}  // namespace tollimo
