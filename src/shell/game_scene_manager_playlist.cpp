/*
 * Starts and stops the playlist of the current room and places its button. One tap handler does
 * both, with isPlayingList as the switch that other handlers also read to refuse taps. Starting
 * first ends a scene or dance in progress, then takes payment if the list is at its beginning, and
 * finally announces the start.
 */
#include "character/main_controller.h"
#include "content/rules/game_settings.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "ui/buttons/playlist_button_script.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

// The room chooses which saved position is read. PlaylistButtonTapped charges only when this is 0,
// so a wrong room here would also mean a wrong charge.
int GameSceneManager::PlaylistIndex() const {
  if (CurrentRoom == RoomNames::Default) return PlayerProfile::DancePlayListIndex();
  if (CurrentRoom == RoomNames::Nursery) return PlayerProfile::NurseryPlayListIndex();
  return PlayerProfile::MusicPlayListIndex();
}

void GameSceneManager::PlaylistButtonTapped() {
  if (isPlayingList) {
    isPlayingList = false;
    return MessageBroker::Publish(Messages::PlaylistStop);
  }

  MainController& tollimo = *MainController::instance;
  if (CutSceneManager::instance->IsPlaying()) {
    CutSceneManager::instance->StopCutScene();
    tollimo.ChangeScene();
  }
  if (tollimo.isDancing) tollimo.StopDance();

  // A list that is taken up again was paid for when it began.
  if (PlaylistIndex() == 0) {
    const auto settings = GameSettingsManager::ConfigDetails();
    // The setting is passed on without EntryCost, so missing settings make the list free instead
    // of costing the usual 20. A refusal returns before isPlayingList is set.
    if (!PayEnergy(settings ? settings->PlaylistEnergy() : 0, "Playlist" + ViaRoom())) return;
  }
  isPlayingList = true;
  PopupManager::Instance->HideThoughtBubble();
  if (HasPlaylist(CurrentRoom)) MessageBroker::Publish(Messages::PlaylistStart);
}

void GameSceneManager::StopPlaylist() {
  isPlayingList = false;
  PlayListButton->object().Get<PlaylistButtonScript>()->OnToggleButton();
}

void GameSceneManager::ShowPlaylistButton() {
  // Starts from the game room button. If that is at y 50 and the HUD at y 20, the default room
  // gives 170 and the nursery 70; the music room ignores both and uses its own holder.
  engine::Vec3 place = GameRoomButton->object().position;
  if (CurrentRoom == RoomNames::Default) place.y += CommonHUD->position.y + 100;
  if (CurrentRoom == RoomNames::Nursery) place.y += CommonHUD->position.y;
  if (CurrentRoom == RoomNames::MusicRoom) place = MusicRoomPlaylistHolder->position;
  PlayListButton->object().position = place;
}

bool GameSceneManager::HasPlaylist(RoomNames room) {
  return room == RoomNames::Default || room == RoomNames::MusicRoom || room == RoomNames::Nursery;
}

}  // namespace tollimo
