/*
 * Switches the music room between piano and xylophone and wires its buttons, store, cut scenes and
 * playlist. ShowPiano and ShowXylophone both end in ShowInstrument, which stops what is playing
 * before it swaps the panels. CurrentInstrument is the one that is out, and songs are played on
 * it. A show begins with the piano, and a hide stops the playlist and stores its index, unless the
 * scene is ending.
 */
#include "rooms/music_room/music_room.h"

#include <algorithm>

#include "activities/piano/piano.h"
#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/music_room/music_tutorial.h"
#include "rooms/room_rules.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "ui/song_store/song_store_script.h"

namespace tollimo {

void MusicRoomScene::OnCreate() {
  allSongs = DailyItemManager::AllMusicItems();
  // A negative stored index counts as the start of the list.
  playlistIndex = std::max(PlayerProfile::MusicPlayListIndex(), 0);
  // Set before the first show, because ShowInstrument stops the old instrument through this
  // handle.
  CurrentInstrument = PianoPanel;

  PlaySongButton->OnClick.Add(this, &MusicRoomScene::PlaySongButtonTapped);
  XylophoneButton->OnClick.Add(this, &MusicRoomScene::InstrumentButtonTapped);
  CloseButton->OnClick.Add(this, &MusicRoomScene::CloseButtonTapped);
  const auto store = GameSceneManager::Instance->MusicStorePopup->Get<SongStoreScript>();
  store->OnRowSelected.Add(this, &MusicRoomScene::HandleAction);
  for (const auto& panel : {PianoPanel, XylophonePanel})
    panel->OnSongFinished.Add(this, &MusicRoomScene::OnSongFinished);
  CutSceneManager::instance->OnCutSceneFinished.Add(
      this, [this](CutSceneType type, GameMessageType, const std::string&) { HandleCutSceneFinished(type); });
  ListenToPlaylist();
}

void MusicRoomScene::OnShow() {
  InstrumentPanel->Show();
  ShowPiano();
  XylophoneButton->SetActive(!PlayerProfile::ShouldShowTutorial());
  // Scheduled after ShowPiano, whose CancelInvoke would otherwise drop it.
  Invoke("UpdatePointer", 0.2f, &MusicRoomScene::UpdatePointer);
}

void MusicRoomScene::OnHide() {
  if (IsSceneEnding(*this)) return;
  MainController::instance->IsPlayingInstrument = false;
  MainController::instance->ShowXyloSticks(false);
  PianoPanel->Hide();
  XylophonePanel->Hide();
  InstrumentPanel->Hide();
  GameSceneManager::Instance->StopPlaylist();
  CancelInvoke();
  // Stored last, so that it holds whatever the stop of the playlist has made of it.
  StorePlaylistIndex();
}

void MusicRoomScene::UseItem(const std::string& itemId) {
  if (itemId != DailyItemTypes::MusicTollimo && itemId != DailyItemTypes::MusicTwinkle) return;
  // The id picks only the instrument. The song is the next one in PlaySong's order, and the switch
  // comes first because that song is played on CurrentInstrument.
  itemId == DailyItemTypes::MusicTollimo ? ShowPiano() : ShowXylophone();
  PlaySongButtonTapped();
}

void MusicRoomScene::ShowPiano() {
  MainController::instance->StartPlayingPiano(true);
  PianoPanel->SetInstrumentClip();
  ShowInstrument(*PianoPanel, *XylophonePanel, "BGXylophone");
}

void MusicRoomScene::ShowXylophone() {
  MainController::instance->StartPlayingXylo(true);
  ShowInstrument(*XylophonePanel, *PianoPanel, "BGKeyboard");
}

void MusicRoomScene::ShowInstrument(Piano& instrument, Piano& other, const std::string& otherPicture) {
  XylophoneButton->SetNormalPicture(otherPicture);
  CancelInvoke();
  // Has to precede the swap: StopPlaying passes over hidden panels and stops the song on
  // CurrentInstrument, which is still the old one here.
  StopPlaying();
  other.Hide();
  instrument.Show();
  CurrentInstrument = instrument;
}

void MusicRoomScene::InstrumentButtonTapped() {
  if (PlayerProfile::ShouldShowTutorial() || GameSceneManager::Instance->isPlayingList) return;
  MessageBroker::Publish(Messages::MusicChangeInstrumentTap);
  CurrentInstrument == PianoPanel ? ShowXylophone() : ShowPiano();
}

void MusicRoomScene::CloseButtonTapped() {
  Hide();
  CutSceneManager::instance->StopCutScene();
  // Brings back the play button, which StartSong hides.
  ShowNoSong();
  music_tutorial::InstrumentClosed();
  GameSceneManager::Instance->GoToLivingRoom();
}

void MusicRoomScene::MoreSongButtonTapped() { GameSceneManager::Instance->ShowMusicStore(SongStoreType::SongNote); }

void MusicRoomScene::HandleCutSceneFinished(CutSceneType type) {
  // Other scenes end here too, and they must not clear the title of a song.
  if (std::count(Piano::PianoCutSceneList.begin(), Piano::PianoCutSceneList.end(), type) > 0) ShowNoSong();
}

void MusicRoomScene::UpdatePointer() {
  if (PlayerProfile::ShouldShowTutorial()) PointAt(*PlaySongButton);
}

void MusicRoomScene::PointAt(const engine::Button& button) {
  // Measured from the button in world space, so the pointer follows it wherever the layout puts
  // it.
  const engine::Vec3 beside = button.object().WorldPosition() + engine::Vec3(-0.1f, 0.2f, 0);
  GameSceneManager::Instance->UpdatePointerForSubStep(beside, false, 0.f);
}

/// From straight below: above the close button sits the skip button, which a slanting arrow would seem to mean.
void MusicRoomScene::PointUpAt(const engine::Button& button) {
  constexpr float kStraightUp = 156;
  const engine::Vec3 below = button.object().WorldPosition() + engine::Vec3(0, -0.23f, 0);
  GameSceneManager::Instance->UpdatePointerForSubStep(below, false, kStraightUp);
}

}  // namespace tollimo
