/*
 * Runs the Holi room, where two toys play cut-scenes and a speaker starts a dance. A toy hides
 * when its scene starts and returns when the end of that scene is reported. The notes and the
 * highlight follow the sound manager's song events rather than the tap, so they also fit a dance
 * song started elsewhere.
 */
#include "rooms/holi/holi_room.h"

#include "character/main_controller.h"
#include "engine/ui/button.h"
#include "rooms/cut_scene_listener.h"
#include "rooms/room_rules.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {

void HoliRoomScene::OnCreate() {
  CloseButton->OnClick.Add(this, &HoliRoomScene::CloseButtonTapped);
  Balloon->OnClick.Add(this, &HoliRoomScene::BalloonTapped);
  Pichkari->OnClick.Add(this, &HoliRoomScene::PichkariTapped);
  MusicSpeaker->OnClick.Add(this, &HoliRoomScene::MusicPlayerButtonTapped);
  SoundManager& sound = *SoundManager::instance;
  sound.OnSongFinished.Add(this, &HoliRoomScene::HandleClipFinished);
  sound.OnSongStarted.Add(this, &HoliRoomScene::HandleSongStarted);
  sound.OnSongStopped.Add(this, &HoliRoomScene::HandleSongStopped);
  ListenToCutScenes(this, &HoliRoomScene::HandleCutSceneDone);
}

void HoliRoomScene::OnShow() {
  // A cut-scene that ends while the room is hidden is not reported to it, so a toy may still be
  // hidden from the last visit.
  for (const auto& button : {Balloon, Pichkari, MusicSpeaker}) button->Show();
  ShowHighlightFX(true);
}

void HoliRoomScene::OnHide() {
  if (IsSceneEnding(*this)) return;
  Balloon->Hide();
  MusicSpeaker->Hide();
  ShowDancing(false);
}

void HoliRoomScene::CloseButtonTapped() { CloseRoom(*this); }

void HoliRoomScene::UseToy(engine::Button& toy, CutSceneType scene) {
  CutSceneManager& scenes = *CutSceneManager::instance;
  // Checked before the toy is hidden: if another scene were playing, the end of that one would not
  // bring this toy back.
  if (scenes.IsPlaying()) return;
  toy.Hide();
  scenes.PlayCutScene(scene);
}

void HoliRoomScene::HandleCutSceneDone(CutSceneType type) {
  if (type == CutSceneType::Balloon) Balloon->Show();
  if (type == CutSceneType::Pichkari) Pichkari->Show();
}

void HoliRoomScene::MusicPlayerButtonTapped() {
  if (CanStartActivity()) StartNextDance();
}

void HoliRoomScene::HandleSongStarted(const std::string& name) {
  if (IsLive() && IsDanceSong(name)) ShowDancing(true);
}

// Unlike the other two song handlers this one does not ask IsLive, so the notes are put away in
// any case.
void HoliRoomScene::HandleSongStopped(const std::string& name) {
  if (IsDanceSong(name)) ShowDancing(false);
}

void HoliRoomScene::HandleClipFinished(const std::string& name) {
  if (!IsLive() || !IsDanceSong(name)) return;
  // Here the song has run to its end, and the character's dance is ended along with it.
  MainController::instance->StopDance();
  ShowDancing(false);
}

void HoliRoomScene::ShowDancing(bool value) {
  ShowHighlightFX(!value);
  ShowMusicPlayingFX(value);
}

void HoliRoomScene::ShowMusicPlayingFX(bool value) {
  if (MusicNoteFX) MusicNoteFX->SetActive(value);
}

void HoliRoomScene::ShowHighlightFX(bool value) {
  if (HighlightFX) HighlightFX->SetActive(value);
}

}  // namespace tollimo
