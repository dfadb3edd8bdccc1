/*
 * Lowers the play meter by a fixed amount for each whole period since its clock, and raises it
 * through the shared fills, which leave that clock alone because RestartClock is not overridden.
 */
#include "character/needs/play_handler.h"

#include <cmath>

#include "content/rules/actions.h"
#include "profile/settings.h"

namespace tollimo {

void PlayHandler::OnStart() {
  SetUp();
  PlayOverTime = StartedClock(Settings::iPlayOverTime(), &Settings::SetiPlayOverTime);
}

void PlayHandler::OnFrame() {
  const auto action = ActionsManager::GetActionByName(ActionsManager::ActionName::PLAY);
  // Cut to whole seconds: 90.7 counts as 90, and anything under 1 stops before the division.
  const auto period = static_cast<std::int64_t>(action ? action->MeterDecreaseTime() : 0);
  if (period < 1) return;
  const int now = Now();
  std::int64_t steps = (std::int64_t{now} - PlayOverTime) / period;
  if (steps < 1) return;

  const float loss = std::trunc(action->MeterDecreaseAmt()) / 100;
  float value = Value();
  for (; steps > 0; --steps) value -= loss;
  SetValue(value);
  PlayOverTime = now;
}

int PlayHandler::Reward(const GameMessage& message) {
  const auto action = ActionsManager::GetActionByName(ActionsManager::ActionName::PLAY);
  // A message without a known item answers the experience of the last one that had it, or 0 at
  // first.
  if (const auto item = ItemOf(action.get(), message)) xpGained = item->XPAddAmt();
  return xpGained;
}

void PlayHandler::SaveClocks() const { Settings::SetiPlayOverTime(PlayOverTime); }

}  // namespace tollimo
