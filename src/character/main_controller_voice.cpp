#include "character/main_controller.h"
#include "character/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/lip_sync.h"
#include "engine/audio/voice_repeater.h"
#include "framework/device/permissions.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

namespace {

bool MayUseMicrophone() { return Etcetera::CheckIfPermissionGranted(Etcetera::Permissions::RECORD_AUDIO); }

}  // namespace

void MainController::StartListeningTalking() {
  if (m_mute || !CanListen || isDancing || IsListenerOn) return;
  if (!surroundings::CanPlayCutScene() || GameSceneManager::Instance->isLoading()) return;
  IsListenerOn = true;
  m_lipSync->Stop();
  if (MayUseMicrophone()) m_voiceRepeat->Start();
}

void MainController::StopListeningAndTalking() {
  animator->SetBool("Listen", false);
  IsListenerOn = false;
  m_lipSync->Stop();
  // Whatever IsListenerOn said: unmuting starts the repeater without it, and the microphone must not stay open.
  m_voiceRepeat->Stop();
}

void MainController::Mute(bool value) {
  m_mute = value;
  if (value) m_voiceRepeat->Stop();
  m_lipSync->SetEnabled(!value);
  m_voiceRepeat->SetEnabled(!value);
  if (value || !CanListen) return;
  // A listener that was on before the muting would otherwise stay deaf until the next sound.
  if ((IsListenerOn || surroundings::HasCutSceneEnded()) && MayUseMicrophone()) m_voiceRepeat->Start();
}

void MainController::ListenStarted() {
  animator->SetBool("Listen", true);
  isTalking = true;
}

void MainController::TalkStarted() {
  m_lipSync->Play();
  animator->SetBool("Listen", false);
}

void MainController::TalkingEnded() {
  m_lipSync->Stop();
  isTalking = false;
  // What he heard may have been cut short before he could say it.
  animator->SetBool("Listen", false);
  Body().SetMouthLevel(0);
}

void MainController::HandleClipStarted(const std::string&) { StopListeningAndTalking(); }

void MainController::HandleClipFinished(const std::string& clipName) {
  // After a punch, PunchDone decides.
  if (clipName.find("Punch") == std::string::npos) StartListeningTalking();
}

}  // namespace tollimo
