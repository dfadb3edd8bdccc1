/*
 * Runs the bedroom's light and the sleep that depends on it. The bulb's value is the one truth
 * about the light: OnToggleButton reads it and brings the lamp, the tints, the sleep meter and
 * Tollimo into line. OnShow restores the switches from the profile and OnPause saves them. Falling
 * asleep takes time, so BeginSleep locks the switches and leaves CheckDeepSleep to unlock them,
 * while WakeUp cuts that wait short.
 */
#include "rooms/bedroom/bedroom.h"

#include "character/main_controller.h"
#include "character/needs/sleep_handler.h"
#include "character/suggestions/thought_bubble_handler.h"
#include "content/rules/actions.h"
#include "content/rules/ftue_steps.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "rooms/tutorial_hints.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_clips.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

constexpr engine::Color kLit = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kDark = engine::Color::Hex(0x808080);
/// Lighter than the room, so that his face can still be read.
constexpr engine::Color kMoonlit = engine::Color::Hex(0xB0AECC);

void TintTollimo(engine::Color color) { MainController::instance->CharacterMesh->Get<engine::Rig>()->SetTint(color); }

}  // namespace

void BedroomScene::OnCreate() { BG = GameSceneManager::Instance->BG; }

void BedroomScene::OnShow() {
  SleepHandler::Instance->UpdateLabel();
  OfferPotion();
  CloseButton->Show();
  EnableSwitches(true);

  const bool wasDark = IsLightOff();
  // This must be set before the switches move. OnToggleButton then takes the dark room as a sleep
  // that goes on, and does not count or announce a new one.
  if (PlayerProfile::IsBedroomLightOff()) MainController::instance->IsAsleep = true;
  // At the first show nobody listens to the switches yet. They announce their values as they start.
  UpdateUI();
  if (_started && IsLightOff()) {
    // The room has been opened from within itself, as a tapped reminder does, and closing it woke him.
    SleepHandler::Instance->LightToggle(true);
    // The bulb was dark before UpdateUI as well, so its value has not changed and the room is
    // brought into line by hand.
    if (wasDark) OnToggleButton();
  }

  CutSceneManager::instance->StopCutScene();
  ThoughtBubbleHandler::instance->StopSuggestions();
  BedBack->Show();
  ShowTutorialPointer();
  CancelInvoke("AllowSound");
  // The delay keeps the switches silent while they settle. The cancel before it stops a timer from
  // an earlier show from allowing the sound too soon.
  Invoke("AllowSound", 0.2f, &BedroomScene::AllowSound);
}

void BedroomScene::OnStart() {
  _started = true;
  LampToggle->button().OnClick.Add(this, &BedroomScene::LampButtonTapped);
  BulbToggle->button().OnClick.Add(this, &BedroomScene::BulbButtonTapped);
  CloseButton->OnClick.Add(this, &BedroomScene::CloseButtonTapped);
  PotionButton->OnClick.Add(this, &BedroomScene::InstantRefillTapped);
  BulbToggle->OnChange.Add(this, &BedroomScene::OnToggleButton);
  LampToggle->OnChange.Add(this, &BedroomScene::OnToggleLamp);
  LampSprite = LampToggle->button().sprite;
  MessageBroker::Subscribe(Messages::InstantSleepDone, this, &BedroomScene::HandleInstantSleepDone);
  GameSceneManager::Instance->OnSceneChange.Add(this, &BedroomScene::HandleSceneChange);
}

void BedroomScene::OnHide() {
  // Closing the game must not wake him.
  if (IsSceneEnding(*this)) return;
  PotionFX->Hide();
  // A flight still running would go on moving the bottle after it is hidden.
  engine::Tween::DestroyAllOn(PotionBottle->object());
  PotionBottle->Hide();
  WakeUp(false);
  TintTollimo(kLit);
  SleepHandler::Instance->LightToggle(false);
  CloseButton->Hide();
  BedBack->Hide();
  playSound = false;
  ThoughtBubbleHandler::instance->ReStartSuggestions();
  // This also drops the timer that would have sent the fill of a potion already paid for, so the
  // next line sends it at once.
  CancelInvoke();
  if (IsPotionUsed) SendInstantSleepMessage();
}

void BedroomScene::OnPause() { PlayerProfile::SetIsBedroomLightOff(IsLightOff()); }

void BedroomScene::OnQuit() {
  OnPause();
  if (!IsPotionUsed) return;
  // The potion has been paid for, and there will be no more frames for the meter to rise in.
  SendInstantSleepMessage();
  SleepHandler::Instance->m_slider->Get<engine::Slider>()->SetValue(1);
}

// A room switch ends by putting up the background untinted.
void BedroomScene::HandleSceneChange() {
  // The event comes for a switch to another room too, and then the tints must stay as they are.
  if (IsLive()) ShowLight();
}

void BedroomScene::ShowTutorialPointer() {
  if (TutorialSubStep(ActionsManager::ActionName::SLEEP)) PointAbove(LampToggle->object());
}

void BedroomScene::UpdateUI() {
  playSound = false;
  const bool off = PlayerProfile::IsBedroomLightOff();
  BulbToggle->SetValue(off);
  LampToggle->SetValue(!off);
}

bool BedroomScene::IsLightOff() const { return BulbToggle->Value(); }

void BedroomScene::OnToggleLamp() {
  // The lamp also announces itself as it starts, when the bulb has already said the same.
  if (LampToggle->Value() != IsLightOff()) return;
  BulbToggle->SetValue(!LampToggle->Value());
  OnToggleButton();
}

void BedroomScene::OnToggleButton() {
  MainController& tollimo = *MainController::instance;
  SleepHandler& meter = *SleepHandler::Instance;
  const bool off = IsLightOff();
  if (playSound) SoundManager::instance->PlaySound(SoundClips::LampSwitch);
  // If the lamp announces this change, OnToggleLamp finds it already opposite to the bulb and
  // returns.
  LampToggle->SetValue(!off);
  ShowLight();

  // With the light off there are two cases. If he is awake, a new sleep is counted, announced and
  // started on the meter; if he is asleep already, none of that is repeated.
  if (!off) {
    meter.LightToggle(false);
  } else if (!tollimo.IsAsleep) {
    ReportTutorialAction(ActionsManager::ActionName::SLEEP, FTUERoomValues::Bedroom);
    PlayerProfile::UpdateSleepCount(1);
    MessageBroker::Publish(EventSubscribeMessages::Sleep_Started);
    LampSwitchFX->Show();
    meter.LightToggle(true);
  }

  const bool rested = meter.SleepPercentage >= 1;
  // With the light off, a meter at 0.4 sends him to sleep, while one at 1 leaves him up and
  // rested. With the light on he wakes in either case, rested only at 1.
  if (off && !rested) return BeginSleep();
  WakeUp(rested);
  EnableSwitches(true);
}

void BedroomScene::ShowLight() {
  const bool off = IsLightOff();
  for (const auto& sprite : {BG, Bed, BedPillow, BedBack, LampSprite}) sprite->SetColor(off ? kDark : kLit);
  TintTollimo(off ? kMoonlit : kLit);
  LightObject->SetActive(!off);
}

void BedroomScene::EnableSwitches(bool value) {
  BulbToggle->button().SetEnabled(value);
  LampToggle->button().SetEnabled(value);
}

void BedroomScene::BeginSleep() {
  MainController& tollimo = *MainController::instance;
  tollimo.ShowAwakeAnimation(false);
  // The switches stay locked while he nods off, until CheckDeepSleep finds him asleep.
  EnableSwitches(false);
  if (tollimo.IsAsleep) {
    tollimo.StartAsleepAnimation();
  } else {
    tollimo.StartSleepAnimation();
  }
  // A wait left from an earlier switch is stopped first, so that only one runs.
  StopRoutine("CheckDeepSleep");
  StartRoutine("CheckDeepSleep", CheckDeepSleep());
}

// Waits frame by frame for IsAsleep. If he was asleep from the start, the first check lets it
// through without a wait.
engine::Routine BedroomScene::CheckDeepSleep() {
  while (!MainController::instance->IsAsleep) co_await engine::NextFrame();
  SleepZZFX->Show();
  EnableSwitches(true);
}

void BedroomScene::WakeUp(bool rested) {
  MainController::instance->StopSleepAnimation();
  MainController::instance->ShowAwakeAnimation(rested);
  SleepZZFX->Hide();
  // Without this the Zs could still appear over an awake Tollimo. It also stops the step that
  // unlocks the switches, so OnToggleButton and HandleInstantSleepDone unlock them after waking
  // him.
  StopRoutine("CheckDeepSleep");
}

// The tap is only published here; the light itself changes through the toggle's OnChange.
void BedroomScene::LampButtonTapped() { MessageBroker::Publish(Messages::BedroomLampTap); }

void BedroomScene::BulbButtonTapped() { MessageBroker::Publish(Messages::BedroomLightButtonTap); }

void BedroomScene::CloseButtonTapped() { CloseRoom(*this); }

void BedroomScene::SetInBedRoomAnimation() { MainController::instance->SetEnterBedroomAnimation(); }

void BedroomScene::ResetInBedRoomAnimation() { MainController::instance->SetExitBedroomAnimation(); }

}  // namespace tollimo
