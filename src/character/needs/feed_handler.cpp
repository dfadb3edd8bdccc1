/*
 * Wears the hunger meter down each frame, pays out a meal's energy and experience, and when a fill
 * ends at full lets Tollimo show it once until the next decay step.
 */
#include "character/needs/feed_handler.h"

#include "character/main_controller.h"
#include "character/surroundings.h"
#include "content/rules/actions.h"
#include "profile/player_profile.h"
#include "profile/settings.h"

namespace tollimo {

void FeedHandler::OnCreate() {
  Instance = this;
  SetUp();
  FeedOverTime = StartedClock(Settings::iFeedOverTime(), &Settings::SetiFeedOverTime);
  FeedPercentage = Value();
  actionFeed = ActionsManager::GetActionByName(ActionsManager::ActionName::FEED);
}

void FeedHandler::OnFrame() {
  float value = Value();
  for (int steps = TakeDecaySteps(actionFeed.get(), FeedOverTime); steps > 0; --steps) {
    isFeedDone = false;
    value = Decayed(value, *actionFeed);
  }
  SetValue(value);
  FeedPercentage = Value();
}

int FeedHandler::Reward(const GameMessage& message) {
  const auto food = ItemOf(actionFeed.get(), message);
  if (!food) return 0;
  // Energy is added only below the maximum; the experience is answered either way.
  if (PlayerProfile::Energy() < PlayerProfile::MaxEnergy()) PlayerProfile::UpdateEnergy(food->EnergyAddAmt());
  return food->XPAddAmt();
}

void FeedHandler::myOnFinish() {
  if (Value() >= 1 && !isFeedDone) {
    // Set even if the cut scene has not ended, so a reaction held back by it is dropped and not
    // shown later.
    isFeedDone = true;
    if (surroundings::HasCutSceneEnded()) MainController::instance->ShowFeelingFull();
  }
  FlashPercent();
}

void FeedHandler::RestartClock() { FeedOverTime = Now(); }

void FeedHandler::SaveClocks() const { Settings::SetiFeedOverTime(FeedOverTime); }

}  // namespace tollimo
