/*
 * Turns a touch on a body part into an animation and a sound, then reports a PLAY message that
 * carries the meter's fill amount. Play starts the reaction, and Finished sends the message later,
 * called by a timer for "RightHand" or by the end of a matching sound. The scene handler keeps
 * isInRain current, which both Play and the sound handler consult.
 */
#include "character/anim_trigger.h"

#include "character/main_controller.h"
#include "character/surroundings.h"
#include "content/rules/actions.h"
#include "engine/animation/animator.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/message_bus.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {

namespace {

bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

}  // namespace

void AnimTrigger::OnStart() {
  SoundManager::instance->OnClipFinishedPlaying.Add(this, &AnimTrigger::HandleClipFinished);
  GameSceneManager::Instance->OnSceneChange.Add(this, &AnimTrigger::HandleSceneChanged);
}

void AnimTrigger::Play(engine::Animator& animator) {
  if (surroundings::IsPlayingList() || !surroundings::CanPlayCutScene()) return;
  // Drops a fill still pending from an earlier touch: two quick touches on "RightHand" fill the
  // meter once, after the second clip. The text must match the one given to Invoke.
  CancelInvoke("Finished");
  if (isInRain) {
    if (Has(m_var, "Leg")) MainController::instance->RainJump();
    return;
  }

  if (m_var == "Laugh") MessageBroker::Publish(Messages::PlayerLaughTap);
  SoundManager::PlayAudio(m_var, 0);
  if (m_var == "GetHit") ++hitCount;
  animator.SetTrigger(m_var);
  if (m_var == "RightHand") {
    Invoke("Finished", animator.ClipLength(), &AnimTrigger::Finished);
  } else {
    MainController::instance->StopListeningAndTalking();
  }
}

void AnimTrigger::HandleClipFinished(const std::string& clipName) {
  if (isInRain) return;
  if (Has(clipName, "Punch") && m_var == "GetHit") {
    Finished();
  } else if (Has(clipName, "Laugh") || Has(clipName, "Ouch1") || Has(clipName, "Ouch2") || Has(clipName, "Dont")) {
    Finished();
    MainController::instance->StartListeningTalking();
  }
}

void AnimTrigger::HandleSceneChanged(RoomNames room) { isInRain = room == RoomNames::Rain; }

void AnimTrigger::Finished() {
  m_GameElementId = m_var == "Dance" ? ActionItemIds::DanceTouch : ActionItemIds::OtherTouch;
  const auto item = ActionsManager::GetActionItem(ActionsManager::ActionName::PLAY, m_GameElementId);
  // Without an action item there is no fill amount to send, so the touch ends without a message.
  if (!item) return;
  MessageBus::Instance().SendMessage(
      {.Type = GameMessageType::PLAY, .IntValue = item->MeterFillAmount(), .GameElementId = m_GameElementId});
}

}  // namespace tollimo
