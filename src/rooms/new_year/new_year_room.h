#pragma once

#include "engine/scene/object.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class AudioSource;
class Button;
class ParticleEffect;
}  // namespace engine

namespace tollimo {

/// New Year's Eve: two party poppers, a dance, and a countdown that ends in fireworks.
class NewYearRoomScene final : public engine::Component {
 public:
  engine::Handle<engine::Button> CloseButton, PartyPopper, PartyPopper2, MusicPlayer, CountdownButton;
  /// Of the fireworks.
  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<engine::Object> FXFireworks;
  engine::Handle<engine::ParticleEffect> FXPopper1, FXPopper2;

  void CloseButtonTapped();
  void PartyPopperTapped(engine::Object& button);
  void MusicPlayerButtonTapped();
  void CountdownTapped();
  void HandleCutSceneDone(CutSceneType type);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  void HideEffects();
  void FollowSoundSwitch();
};

NewYearRoomScene& BuildNewYearRoom(engine::Object& parent);

}  // namespace tollimo
