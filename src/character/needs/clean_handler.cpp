/*
 * Wears the clean meter down by whole periods each frame and ties Tollimo's dirty look to what is
 * left, with the slider as the value and CleanPercentage as a copy of it.
 */
#include "character/needs/clean_handler.h"

#include "character/main_controller.h"
#include "character/surroundings.h"
#include "content/rules/actions.h"
#include "profile/settings.h"

namespace tollimo {

void CleanHandler::OnCreate() {
  Instance = this;
  SetUp();
  CleanOverTime = StartedClock(Settings::iCleanOverTime(), &Settings::SetiCleanOverTime);
  CleanPercentage = Value();
  actionClean = ActionsManager::GetActionByName(ActionsManager::ActionName::CLEAN);
}

void CleanHandler::OnStart() { MainController::instance->ShowTollimoDirty(CleanPercentage <= 0); }

void CleanHandler::OnFrame() {
  float value = Value();
  const int steps = TakeDecaySteps(actionClean.get(), CleanOverTime);
  // A step count above 0 proves that the action is not null, because TakeDecaySteps answers 0 for
  // a null one.
  for (int step = 0; step < steps; ++step) value = Decayed(value, *actionClean);
  // Clothes are tried on a clean boy.
  if (steps > 0 && value < 0.2f && !surroundings::IsIn(RoomNames::Wardrobe)) {
    MainController::instance->ShowTollimoDirty(value <= 0);
  }
  SetValue(value);
  CleanPercentage = Value();
}

int CleanHandler::Reward(const GameMessage& message) {
  const std::string id = message.GameElementId.value_or("");
  // Toothpaste, or a message without an id, fills the meter but leaves the dirty look as it is.
  if (!id.empty() && id != DailyItemTypes::Toothpaste) MainController::instance->ShowTollimoDirty(false);
  const auto item = ItemOf(actionClean.get(), message);
  return item ? item->XPAddAmt() : 0;
}

void CleanHandler::RestartClock() { CleanOverTime = Now(); }

void CleanHandler::SaveClocks() const { Settings::SetiCleanOverTime(CleanOverTime); }

}  // namespace tollimo
