/*
 * Runs the rain garden. Showing the room starts the idle timer and switches on the rain, the
 * puddle, the frog and the duck. From then on an idle animation plays whenever the timer allows it
 * and Tollimo is not in the middle of a jump, and each one sets the timer again. Taps on the
 * animals play a clip and publish a message.
 */
#include "rooms/rain/rain_room.h"

#include "character/main_controller.h"
#include "engine/ui/button.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "rooms/cut_scene_listener.h"
#include "rooms/room_rules.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {

void RainRoomScene::OnCreate() {
  CloseButton->OnClick.Add(this, &RainRoomScene::CloseButtonTapped);
  FrogButton->OnClick.Add(this, &RainRoomScene::FrogButtonTapped);
  DuckButton->OnClick.Add(this, &RainRoomScene::DuckButtonTapped);
  ListenToCutScenes(this, &RainRoomScene::HandleCutSceneDone);
}

void RainRoomScene::OnShow() {
  SetAnimateTimer();
  ShowGarden(true);
}

void RainRoomScene::OnFrame() {
  if (CanAnimate && !MainController::instance->IsJumping) ShowIdleAnim();
}

void RainRoomScene::OnHide() {
  // The tidying below goes through shared managers, so it runs only when the room itself was
  // hidden.
  if (IsSceneEnding(*this)) return;
  MainController::instance->ShowUmbrella(false);
  SoundManager::instance->StopSound();
  ShowGarden(false);
  GameSceneManager::Instance->SplashFX->Hide();
}

void RainRoomScene::ShowGarden(bool value) {
  RainFX->SetActive(value);
  if (PuddleFX) PuddleFX->SetActive(value);
  FrogButton->SetActive(value);
  DuckButton->SetActive(value);
}

void RainRoomScene::ShowIdleAnim() {
  MainController::instance->RandomRainIdleAnim();
  SetAnimateTimer();
}

void RainRoomScene::CloseButtonTapped() { CloseRoom(*this); }

void RainRoomScene::FrogButtonTapped() {
  SoundManager::instance->PlaySound(SoundClips::Frog);
  MessageBroker::Publish(EventSubscribeMessages::Frog_Tap);
}

void RainRoomScene::DuckButtonTapped() {
  SoundManager::instance->PlaySound(SoundClips::Duck);
  MessageBroker::Publish(EventSubscribeMessages::Duck_Tap);
}

// The rain loop begins as the Rain scene ends; the end of another scene leaves the background
// sound alone.
void RainRoomScene::HandleCutSceneDone(CutSceneType type) {
  if (type == CutSceneType::Rain) SoundManager::instance->PlayBGSound(SoundClips::RainLoop, true);
}

}  // namespace tollimo
