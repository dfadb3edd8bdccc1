/*
 * Ties Tollimo's body to the voice, sound, shop and room systems. OnCreate connects the animator
 * and the voice repeater, OnStart the managers, and from then on events drive him. SceneChanged
 * sets what he may do in a room, and pausing and resuming suspend and restore it. Animation clips
 * call back by name through HandleClipEvent. In the tutorial he begins hidden and is brought in by
 * a waving entry.
 */
#include "character/main_controller.h"

#include <map>

#include "character/anim_trigger.h"
#include "content/daily_item.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/lip_sync.h"
#include "engine/audio/voice_repeater.h"
#include "engine/render/camera.h"
#include "profile/player_profile.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/song_store/song_store_script.h"

namespace tollimo {

void MainController::OnCreate() {
  // The first controller becomes the shared instance and is kept across scenes.
  if (!instance) {
    instance = this;
    object().persistent = true;
  }
  animator->OnCall.Add(this, &MainController::HandleClipEvent);
  m_voiceRepeat->OnHeard.Add(this, &MainController::ListenStarted);
  m_voiceRepeat->OnTalkStarted.Add(this, &MainController::TalkStarted);
  m_voiceRepeat->OnTalkEnded.Add(this, &MainController::TalkingEnded);
  // Until he is unmuted.
  m_voiceRepeat->SetEnabled(false);

  if (PlayerProfile::ShouldShowTutorial()) {
    CharacterMesh->Hide();
    // He is put at the middle of the view, at height 1.5, and stays hidden until EntryStart brings
    // him home.
    object().MoveTo({engine::Camera::Main().ViewportToWorld({0.5f, 1, 0}).x, 1.5f});
  }
}

void MainController::OnStart() {
  // The sound and scene managers are used unchecked here, so both must exist before OnStart.
  SoundManager::instance->OnClipFinishedPlaying.Add(this, &MainController::HandleClipFinished);
  SoundManager::instance->OnClipStarted.Add(this, &MainController::HandleClipStarted);
  playlistIndex = PlayerProfile::DancePlayListIndex();
  danceSongItems = DailyItemManager::AllDanceItems();
  const auto songStore = GameSceneManager::Instance->MusicStorePopup->Get<SongStoreScript>();
  songStore->OnRowSelected.Add(this, &MainController::HandleAction);

  if (PlayerProfile::ShouldShowTutorial()) {
    m_trigger = false;
  } else {
    SetOutfit(PlayerProfile::CurrentWardRobeOutfit());
    object().position = kHome;
  }
}

void MainController::OnFrame() {
  // The mouth follows the lip sync only while he repeats speech, so other animations keep control
  // of it.
  TestTouch();
  // A cut-scene moves his mouth itself.
  if (isTalking) Body().SetMouthLevel(m_lipSync->Openness());
}

void MainController::OnPause() {
  PlayerProfile::SetLastPlayTime(static_cast<int>(Util::CurrentUTCTimestamp()));
  StorePlaylistIndex();
  StopListeningAndTalking();
}

void MainController::OnResume() {
  // While the low energy popup is up he stays silent after a resume.
  if (!PopupManager::Instance->IsShowingLowEnergyPopup()) StartListeningTalking();
  // CanTouch keeps the room's own permission, so touch comes back just where the room allows it.
  m_trigger = CanTouch;
}

engine::Rig& MainController::Body() const { return animator->GetRig(); }

void MainController::SceneChanged(bool ShouldListen, bool CanOnlyHitFace, bool allowTouch, bool goToIdleState) {
  // Pending waits are stopped before the state is reset, so that one left from the last room can't
  // act in the new one.
  StopOutfitWait();
  StopRainWait();
  animator->SetInteger("Outfit", 0);
  if (goToIdleState) animator->SetTrigger("SceneSwitch");
  HideHandProps();

  CanListen = ShouldListen;
  // Talk from the last room is ended before listening is started or stopped for this one.
  TalkingEnded();
  if (ShouldListen) {
    StartListeningTalking();
  } else {
    StopListeningAndTalking();
  }

  m_CanOnlyHitFace = CanOnlyHitFace;
  CanTouch = allowTouch;
  StickTrigger->SetActive(CanTouch);
  // Narrower than CanTouch: in the tutorial he can't be touched while he stands left of the
  // centre. At x -1 this is false, at 0 it follows allowTouch.
  m_trigger = allowTouch && !(PlayerProfile::ShouldShowTutorial() && object().position.x < 0);

  StopDance();
  // He is hidden in the Xmas room and shown again on a change to any other.
  CharacterMesh->SetActive(GameSceneManager::Instance->CurrentRoom != RoomNames::Xmas);
}

// The value counts only in the tutorial, where waving is a lasting state. Elsewhere a call fires a
// trigger.
void MainController::ShowWaving(bool value, bool isTutorial) {
  if (!isTutorial) return animator->SetTrigger("Wave");
  animator->SetBool("IsWaving", value);
  if (!value) return;
  // A second call replaces the pending entry, so he is not brought in twice.
  CancelInvoke("EntryStart");
  Invoke("EntryStart", 0.1f, &MainController::EntryStart);
}

void MainController::EntryStart() {
  CharacterMesh->Show();
  object().position = kHome;
}

// Called by the entry clip through HandleClipEvent. Waving is switched off before the tutorial
// begins.
void MainController::EntryDone() {
  ShowWaving(false, true);
  GameSceneManager::Instance->ShowTutorialStart();
}

void MainController::MoveToCenter() {
  // Showing him anew puts the animator back at its first state, whatever he was in the middle of.
  Hide();
  object().position = kHome;
  ShowWaving(false, false);
  Show();
  m_trigger = true;
}

void MainController::ShowTollimoDirty(bool value) {
  // An unchanged state returns early, so repeated calls don't set the texture again. In the
  // tutorial he is never marked dirty.
  if (value == IsDirty || PlayerProfile::ShouldShowTutorial()) return;
  IsDirty = value;
  const AssetManager& assets = *AssetManager::instance;
  const bool canLookDirty = !assets.DirtyTollimoTexture.empty();
  // Without a dirty texture he keeps the default one, though IsDirty is still set.
  ChangeBodyTexture(value && canLookDirty ? assets.DirtyTollimoTexture : assets.DefaultTollimoTexture);
}

// Leaves IsDirty alone, which lets ExplosionHandler change his skin without altering that state.
void MainController::ChangeBodyTexture(const std::string& texture) { Body().SetSlot("skin", texture); }

void MainController::HandleClipEvent(const std::string& name) {
  // Built once, on the first event. The keys must match the names in the animation clips, so
  // renaming a method is harmless but changing a key cuts off its clip.
  static const std::map<std::string, void (MainController::*)()> kOperations{
      {"EntryDone", &MainController::EntryDone},
      {"ShowHungryOrSleepy", &MainController::ShowHungryOrSleepy},
      {"StopSleepyHungryAnimation", &MainController::StopSleepyHungryAnimation},
      {"ReStartSleepAnimationCheck", &MainController::ReStartSleepAnimationCheck},
      {"CancelShowHungryOrSleepy", &MainController::CancelShowHungryOrSleepy},
      {"PlayFeedMe", &MainController::PlayFeedMe},
      {"PlayStinksSound", &MainController::PlayStinksSound},
      {"DidFallAsleep", &MainController::DidFallAsleep},
      {"PunchDone", &MainController::PunchDone},
      {"JumpInRain", &MainController::JumpInRain},
      {"ResetJump", &MainController::ResetJump},
      {"JumpedInRain", &MainController::JumpedInRain},
      {"PunchBoxShake", &MainController::PunchBoxShake},
      {"PlayShowTeeth", &MainController::PlayShowTeeth},
  };
  // A name that is not in the table is ignored.
  if (const auto found = kOperations.find(name); found != kOperations.end()) (this->*found->second)();
}

}  // namespace tollimo
