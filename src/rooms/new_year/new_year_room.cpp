/*
 * Runs the New Year room. The poppers burst at once on a tap, while the dance and the countdown
 * are cutscenes whose end comes back through HandleCutSceneDone; only the countdown's end brings
 * out the fireworks. Whether their sound is muted is worked out from their visibility and the
 * sound setting together, both when they appear and when the setting is tapped.
 */
#include "rooms/new_year/new_year_room.h"

#include "character/main_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "profile/settings.h"
#include "rooms/cut_scene_listener.h"
#include "rooms/room_rules.h"
#include "rooms/trays/placing.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {

void NewYearRoomScene::OnCreate() {
  CloseButton->OnClick.Add(this, &NewYearRoomScene::CloseButtonTapped);
  for (const auto& popper : {PartyPopper, PartyPopper2})
    popper->OnClick.Add(this, &NewYearRoomScene::PartyPopperTapped);
  MusicPlayer->OnClick.Add(this, &NewYearRoomScene::MusicPlayerButtonTapped);
  CountdownButton->OnClick.Add(this, &NewYearRoomScene::CountdownTapped);
  ListenToCutScenes(this, &NewYearRoomScene::HandleCutSceneDone);
  MessageBroker::Subscribe(Messages::SettingsSoundTap, this, &NewYearRoomScene::FollowSoundSwitch);
}

void NewYearRoomScene::OnShow() {
  HideEffects();
  MusicPlayer->Show();
  // The fireworks have just been hidden, so their sound starts muted; FollowSoundSwitch can lift
  // this after a countdown.
  audioSource->mute = true;
}

void NewYearRoomScene::OnHide() {
  if (IsSceneEnding(*this)) return;
  HideEffects();
  MusicPlayer->Hide();
}

void NewYearRoomScene::HideEffects() {
  FXPopper1->Hide();
  FXPopper2->Hide();
  FXFireworks->Hide();
}

void NewYearRoomScene::FollowSoundSwitch() {
  // With the setting on but no fireworks showing, the first half is true and the source stays
  // muted, so switching sound on does not fill an empty sky with bangs.
  audioSource->mute = !FXFireworks->ActiveSelf() || !Settings::IsSoundFxOn();
}

void NewYearRoomScene::CloseButtonTapped() { CloseRoom(*this); }

void NewYearRoomScene::PartyPopperTapped(engine::Object& button) {
  // Both poppers share this handler, so the sender decides: anything but the first popper replays
  // the second burst.
  placing::Replay(&button == &PartyPopper->object() ? *FXPopper1 : *FXPopper2);
  PlayerProfile::UpdatePartyPopperCount(1);
  SoundManager::instance->PlaySound(SoundClips::PartyPopper);
}

void NewYearRoomScene::MusicPlayerButtonTapped() {
  PlayFreeScene(CutSceneType::NewyrDance, PlayerProfile::UpdateNewYearDanceCount);
}

void NewYearRoomScene::CountdownTapped() {
  PlayFreeScene(CutSceneType::NewyrCountDown, PlayerProfile::UpdateNewYearCountDnCount);
}

void NewYearRoomScene::HandleCutSceneDone(CutSceneType type) {
  if (type != CutSceneType::NewyrDance && type != CutSceneType::NewyrCountDown) return;
  MessageBroker::Publish(Messages::AppNewUnlocked);
  if (type != CutSceneType::NewyrCountDown) return;
  FXFireworks->Show();
  // Has to follow Show(): the mute is read from whether the fireworks are active, and any earlier
  // they would stay silent.
  FollowSoundSwitch();
  MainController::instance->RandomLookAtSky();
}

}  // namespace tollimo
