/*
 * Runs the Diwali room as a change between idle glances at the sky and fireworks that the player
 * lights. A button goes through Light, which suspends the idling once its cut-scene has started;
 * HandleCutSceneDone sets the timer going again. In between, OnFrame repeats the glance whenever
 * the timer allows it and no cut-scene stands in the way.
 */
#include "rooms/diwali/diwali_room.h"

#include "character/main_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "profile/settings.h"
#include "rooms/cut_scene_listener.h"
#include "rooms/room_rules.h"

namespace tollimo {

void FestivalRoomScene::OnCreate() {
  CloseButton->OnClick.Add(this, &FestivalRoomScene::CloseButtonTapped);
  SparklerButton->OnClick.Add(this, &FestivalRoomScene::SparklerButtonTapped);
  AnarButton->OnClick.Add(this, &FestivalRoomScene::AnarButtonTapped);
  RocketButton->OnClick.Add(this, &FestivalRoomScene::RocketButtonTapped);
  ListenToCutScenes(this, &FestivalRoomScene::HandleCutSceneDone);
  MessageBroker::Subscribe(Messages::SettingsSoundTap, this, &FestivalRoomScene::FollowSoundSwitch);
}

void FestivalRoomScene::OnShow() {
  // The mute is set before the fireworks are shown, because showing them starts their sound.
  FollowSoundSwitch();
  FXFireworks->Show();
  ShowIdleAnim();
  // ShowIdleAnim sets the timer too, so this call has to follow it for the wait of 10 to count.
  SetAnimateTimer(10);
}

void FestivalRoomScene::OnFrame() {
  if (CanAnimate && CutSceneManager::instance->CanPlayCutScene) ShowIdleAnim();
}

void FestivalRoomScene::OnHide() {
  if (IsSceneEnding(*this)) return;
  MainController::instance->ShowUmbrella(false);
  FXFireworks->Hide();
}

void FestivalRoomScene::FollowSoundSwitch() { BGAudio->mute = !Settings::IsSoundFxOn(); }

void FestivalRoomScene::ShowIdleAnim() {
  MainController::instance->RandomLookAtSky();
  SetAnimateTimer();
}

void FestivalRoomScene::CloseButtonTapped() { CloseRoom(*this); }
void FestivalRoomScene::SparklerButtonTapped() { Light(CutSceneType::Sparkler, PlayerProfile::UpdateSparklerCount); }
void FestivalRoomScene::AnarButtonTapped() { Light(CutSceneType::Fountain, PlayerProfile::UpdateAnarCount); }
void FestivalRoomScene::RocketButtonTapped() { Light(CutSceneType::Rocket, PlayerProfile::UpdateRocketCount); }

void FestivalRoomScene::Light(CutSceneType firework, void (*count)(int)) {
  // A scene that does not start leaves the idling alone, as no ending would come to resume it.
  if (PlayFreeScene(firework, count)) CanAnimate = false;
}

void FestivalRoomScene::HandleCutSceneDone(CutSceneType type) {
  // Relies on the order of the enum: the firework scenes must lie between Sparkler and Fireworks,
  // both included.
  if (type < CutSceneType::Sparkler || type > CutSceneType::Fireworks) return;
  SetAnimateTimer();
  MessageBroker::Publish(Messages::AppNewUnlocked);
}

}  // namespace tollimo
