/*
 * Joins the living room's buttons to dances, videos and toys. A tap on a music player asks for the
 * next dance, and the sound manager's song signals then switch the notes and the highlight, so the
 * effects follow the music and not the tap. The playlist is run by broker messages, and a finished
 * dance leads to the next while the list is playing. Taps on the music player and the television
 * do nothing during a playlist.
 */
#include "rooms/living_room/living_room.h"

#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "engine/ui/button.h"
#include "framework/device/etcetera.h"
#include "framework/game_config.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/song_store/song_store_type.h"

namespace tollimo {
namespace {

/// Holi has a room of its own, and its colours do not follow him home.
void DropHoliTheme() {
  if (PlayerProfile::CurrentThemeId() == GameThemeType::HoliTheme) {
    PlayerProfile::SetCurrentThemeId(GameThemeType::DefaultTheme);
  }
}

}  // namespace

void LivingRoomScene::OnCreate() {
  // All three share one handler, so it makes no difference which of them takes the tap.
  for (const ButtonRef& player : {MusicSpeaker, Ipod, MusicPlayer}) {
    player->OnClick.Add(this, &LivingRoomScene::MusicPlayerButtonTapped);
  }
  VideoButton->OnClick.Add(this, &LivingRoomScene::VideoButtonTapped);
  MoreSongButton->OnClick.Add(this, &LivingRoomScene::MoreSongButtonTapped);
  ListenToToys();
  ListenToDances();
  // ShowToys changes the picture through this handle, so it has to be set before the first show.
  IpodSprite = Ipod->sprite;
}

void LivingRoomScene::OnShow() {
  // Has to come before ShowToys, which picks the player and the toys by the current theme.
  DropHoliTheme();
  const bool inTutorial = PlayerProfile::ShouldShowTutorial();
  if (!inTutorial) GameSceneManager::Instance->UpdateOneSignalToken();
  ShowToys();
  VideoButton->SetActive(!inTutorial);
}

void LivingRoomScene::OnHide() {
  if (IsSceneEnding(*this)) return;
  GameSceneManager::Instance->StopPlaylist();
  for (const ButtonRef& button :
       {MusicPlayer, WhistleButton, BubbleButton, PichkariButton, BalloonButton, VideoButton}) {
    button->Hide();
  }
  // Leaves the notes off and the highlight on for the next show.
  ShowDancing(false);
  if (GameSceneManager::Instance) GameSceneManager::Instance->ResetPunchBox();
}

void LivingRoomScene::OnTutorialHidden() {
  ShowToys();
  VideoButton->Show();
}

void LivingRoomScene::UseItem(const std::string& itemId, const std::string& itemType) {
  GameSceneManager& shell = *GameSceneManager::Instance;
  // The type is tested before the id, so a dance goes to the music player whatever its id. What
  // matches none of the first three cases is looked up among the toys.
  if (itemType == ItemTypes::Dance) {
    if (IsPlayerShown()) MusicPlayerButtonTapped();
  } else if (itemId == DailyItemTypes::Birthday) {
    if (AssetManager::IsBdayDownloaded()) shell.BirthdayButtonTapped();
  } else if (itemId == DailyItemTypes::FootballGame) {
    if (shell.GameRoomButton->ActiveInHierarchy()) shell.StartFootballGame();
  } else {
    UseToy(itemId);
  }
}

void LivingRoomScene::VideoButtonTapped() {
  if (GameSceneManager::Instance->isPlayingList) return;
  if (!HasNetwork()) return Etcetera::ShowAlert("Alert", "Please check the internet connection and try again.", "Ok");
  // The callback holds no pointer to the room, so it does not depend on the room still being shown
  // when the parent answers.
  PopupManager::Instance->ShowParentGate([](bool passed) {
    if (passed) Etcetera::ShowWebView(GameConfig::VideoPlaylistURL());
  });
}

void LivingRoomScene::ListenToDances() {
  SoundManager& sound = *SoundManager::instance;
  sound.OnSongStarted.Add(this, [this](const std::string& song) {
    if (IsLive() && IsDanceSong(song)) ShowDancing(true);
  });
  // Unlike the start, this is handled even when the room is not live, so that the notes do not
  // stay on after a dance that ended in the meantime.
  sound.OnSongStopped.Add(this, [this](const std::string& song) {
    if (IsDanceSong(song)) ShowDancing(false);
  });
  sound.OnSongFinished.Add(this, &LivingRoomScene::HandleSongFinished);

  MessageBroker::Subscribe(Messages::PlaylistStart, this, [this] {
    if (IsLive()) MainController::instance->PlayDanceList();
  });
  MessageBroker::Subscribe(Messages::PlaylistStop, this, [this] {
    if (!IsLive()) return;
    MainController::instance->CheckPlaylistEnd();
    StopDance();
  });
  MessageBroker::Subscribe(Messages::EndReached, this, [this] {
    // The message can also arrive when no list is playing, and then there is nothing to stop.
    if (IsLive() && GameSceneManager::Instance->isPlayingList) GameSceneManager::Instance->StopPlaylist();
  });
}

bool LivingRoomScene::IsPlayerShown() const { return Ipod->ActiveInHierarchy() || MusicSpeaker->ActiveInHierarchy(); }

void LivingRoomScene::MusicPlayerButtonTapped() {
  const GameSceneManager& shell = *GameSceneManager::Instance;
  if (shell.isInputEnabled && !shell.isPlayingList) StartDance();
}

void LivingRoomScene::MoreSongButtonTapped() { GameSceneManager::Instance->ShowMusicStore(SongStoreType::DanceMusic); }

void LivingRoomScene::StartDance() { StartNextDance(); }

void LivingRoomScene::StopDance() {
  MainController::instance->StopDance();
  ShowDancing(false);
}

void LivingRoomScene::HandleSongFinished(const std::string& song) {
  if (!IsDanceSong(song)) return;
  // Clears the finished dance first. The next one of the playlist switches the notes on again
  // through OnSongStarted.
  StopDance();
  if (GameSceneManager::Instance->isPlayingList) MainController::instance->PlayDanceList();
}

void LivingRoomScene::ShowDancing(bool value) {
  ShowMusicPlayingFX(value);
  ShowHighlightFX(!value);
}

void LivingRoomScene::ShowMusicPlayingFX(bool value) {
  if (MusicNoteFX) MusicNoteFX->SetActive(value);
}

void LivingRoomScene::ShowHighlightFX(bool value) {
  if (HighlightFX) HighlightFX->SetActive(value);
}

}  // namespace tollimo
