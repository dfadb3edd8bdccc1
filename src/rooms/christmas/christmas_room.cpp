/*
 * Runs a visit from the bare tree to the snow. OnShow resets the tree and fills the trays, and the
 * ChristmasDecoDone message swaps the trays for snow, which stays until the room is left.
 */
#include "rooms/christmas/christmas_room.h"

#include "activities/christmas_tree/christmas_tree.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "rooms/room_rules.h"
#include "rooms/trays/decoration.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/in_game_tutorial_manager.h"

namespace tollimo {

void ChristmasRoomScene::OnCreate() {
  CloseButton->OnClick.Add(this, &ChristmasRoomScene::CloseButtonTapped);
  MessageBroker::Subscribe(Messages::ChristmasDecoDone, this, &ChristmasRoomScene::DecoDone);
}

void ChristmasRoomScene::OnShow() {
  SnowFX->Hide();
  if (Tree) Tree->ResetTree();
  ShowDecoTrays(true);
  ShowTree(true);
  CloseButton->Show();
}

void ChristmasRoomScene::OnHide() {
  CancelInvoke();
  // The lines below reach other objects, so they are left out while the scene is ending.
  if (IsSceneEnding(*this)) return;
  InGameTutorialManager::Instance->HidePointer();
  SnowFX->Hide();
  // Cuts off the bells of DecoDone if the child leaves while they ring.
  SoundManager::instance->StopSound();
}

void ChristmasRoomScene::CloseButtonTapped() { CloseRoom(*this); }

void ChristmasRoomScene::HandleClose() {
  if (ActiveInHierarchy()) CloseButtonTapped();
}

void ChristmasRoomScene::TreeTapped() { MessageBroker::Publish(Messages::ChristmasTreeTap); }

void ChristmasRoomScene::DecoDone() {
  ShowDecoTrays(false);
  SnowFX->Show();
  SoundManager::instance->PlaySound(SoundClips::JingleBell);
}

void ChristmasRoomScene::ShowDecoTrays(bool value) {
  DecoTrayObj->SetActive(value);
  // Filled on showing only. Without a Decoration the tray object is still shown, just not filled.
  const auto trays = DecoTrayObj->Get<Decoration>();
  if (value && trays) trays->PopulateTrays(TrayItemType::Christmas);
}

void ChristmasRoomScene::ShowTree(bool value) { TreeButton->SetActive(value); }

}  // namespace tollimo
