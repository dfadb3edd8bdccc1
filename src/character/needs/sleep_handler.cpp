#include "character/needs/sleep_handler.h"

#include "character/surroundings.h"
#include "content/rules/actions.h"
#include "engine/ui/slider.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "profile/settings.h"

namespace tollimo {

namespace {

constexpr int kRiseStepSeconds = 30;
constexpr int kInstantSleep = 100;

}  // namespace

void SleepHandler::OnCreate() {
  Instance = this;
  actionSleep = ActionsManager::GetActionByName(ActionsManager::ActionName::SLEEP);
  if (actionSleep) SleepActionItem = actionSleep->GetActionItemById(ActionItemIds::Sleep);
}

void SleepHandler::OnStart() {
  SleepStartTime = StartedClock(Settings::iSleepStartTime(), &Settings::SetiSleepStartTime);
  SleepOverTime = StartedClock(Settings::iSleepOverTime(), &Settings::SetiSleepOverTime);
  SetUp();
  SleepPercentage = Value();
  m_value = PlayerProfile::IsBedroomLightOff();
  if (m_value) StartRoutine(GetUpIfElsewhere());
}

engine::Routine SleepHandler::GetUpIfElsewhere() {
  // A reminder may open the game in another room, and then no bedroom is left to end the night. It still counts.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (!surroundings::IsIn(RoomNames::Bedroom)) LightToggle(false);
}

void SleepHandler::OnFrame() {
  float value = Value();
  if (m_value) {
    value = Risen(value);
  } else {
    for (int steps = TakeDecaySteps(actionSleep.get(), SleepOverTime); steps > 0; --steps) {
      isSleepDone = false;
      value = Decayed(value, *actionSleep);
    }
  }
  SetValue(value);
  SleepPercentage = value;
}

float SleepHandler::Risen(float value) {
  const float fullNight = actionSleep ? actionSleep->MeterIncreaseTime() : 0;
  const int now = Now();
  const std::int64_t elapsed = std::int64_t{now} - SleepStartTime;
  if (fullNight <= 0 || elapsed < kRiseStepSeconds) return value;

  value = value + static_cast<float>(elapsed) * (100 / fullNight / 100);
  if (value >= 1 && !isSleepDone) {
    isSleepDone = true;
    MessageBroker::Publish(Messages::AppXPRefresh, "amt", SleepActionItem ? SleepActionItem->XPAddAmt() : 0);
    // The slider still shows the value from before this step.
    if (Value() == 1) MessageBroker::Publish(Messages::SleepDone);
  }
  SleepStartTime = now;
  return value;
}

void SleepHandler::LightToggle(bool lightOff) {
  m_value = lightOff;
  if (lightOff) isSleepDone = false;
  (lightOff ? SleepStartTime : SleepOverTime) = Now();
}

void SleepHandler::UpdateLabel() { m_lbl_Percent->SetText(Bar().PercentText()); }

int SleepHandler::Reward(const GameMessage& message) {
  messageValue = message.IntValue;
  const int missingEnergy = PlayerProfile::MaxEnergy() - PlayerProfile::Energy();
  if (missingEnergy > 0) PlayerProfile::UpdateEnergy(missingEnergy);
  const auto item = ItemOf(actionSleep.get(), message);
  return item ? item->XPAddAmt() : 0;
}

void SleepHandler::RestartClock() {
  const float fullNight = actionSleep ? actionSleep->MeterIncreaseTime() : 0;
  const std::int64_t elapsed = std::int64_t{Now()} - SleepStartTime;
  // The fill stands for the rest of this night, so the next rise begins after it.
  if (static_cast<float>(elapsed) < fullNight) {
    SleepStartTime = static_cast<int>(SleepStartTime - elapsed + static_cast<std::int64_t>(fullNight));
  }
}

void SleepHandler::myOnFinish() {
  FlashPercent();
  if (messageValue != kInstantSleep) return;
  MessageBroker::Publish(Messages::InstantSleepDone);
  // Only now: the bedroom answers with another fill, whose end must not be announced again.
  messageValue = 0;
}

void SleepHandler::SaveClocks() const {
  Settings::SetiSleepStartTime(SleepStartTime);
  Settings::SetiSleepOverTime(SleepOverTime);
}

}  // namespace tollimo
