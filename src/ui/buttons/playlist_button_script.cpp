/*
 * Keeps a play picture and a stop picture opposite to each other. Three playlist messages lead to
 * one handler, which doesn't ask which of them came but reads the scene manager's flag.
 */
#include "ui/buttons/playlist_button_script.h"

#include "framework/messaging/message_broker.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

void PlaylistButtonScript::OnCreate() {
  for (const char* path : {Messages::PlaylistStop, Messages::PlaylistStart, Messages::EndReached}) {
    MessageBroker::Subscribe(path, this, &PlaylistButtonScript::OnToggleButton);
  }
}

void PlaylistButtonScript::OnToggleButton() {
  // A hidden button ignores the message, and OnShow sets it back to the play picture.
  if (ActiveInHierarchy()) ShowPlaying(GameSceneManager::Instance->isPlayingList);
}

void PlaylistButtonScript::ShowPlaying(bool playing) {
  PlaySprite->SetActive(!playing);
  StopSprite->SetActive(playing);
}

}  // namespace tollimo
