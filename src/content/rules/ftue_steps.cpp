/*
 * Walks the player through the tutorial on two nested counters that both start at 1: the sub-steps
 * within a step, and the steps within the table. Passing a step's last sub-step advances the step
 * counter, and passing the last step turns the tutorial off in the player profile.
 */
#include "content/rules/ftue_steps.h"

#include "profile/player_profile.h"

namespace tollimo {

std::shared_ptr<ArrowLocation> FTUEStep::Arrow() {
  // Built on first use, because weak_from_this() yields an empty pointer until a shared_ptr owns
  // the step, as during construction.
  if (!_arrow) _arrow = GetModel(FTUEJSONFields::ArrowLocation, ChildOf<ArrowLocation>(weak_from_this()));
  return _arrow;
}

const BaseCollectionSorted<FTUESubStep>& FTUEStep::SubSteps() {
  if (!_subSteps) {
    _subSteps.emplace(Get<JsonArray>(FTUEJSONFields::SubSteps), ChildOf<FTUESubStep>(weak_from_this()),
                      Util::GetComparisonAscending(&FTUESubStep::Sequence));
  }
  return *_subSteps;
}

std::shared_ptr<FTUESubStep> FTUEStep::CurrentFTUESubStep() {
  if (_subStepIndex < 1) _subStepIndex = 1;
  return SubSteps().Count() > 0 ? SubSteps()[_subStepIndex - 1] : nullptr;
}

void FTUEStep::SetCurrentSubStepIndex(int index) {
  const int count = SubSteps().Count();
  const bool isPastEnd = count > 0 && index > count;
  // With 3 sub-steps, index 4 is stored as 3 and sets IsDone.
  _subStepIndex = isPastEnd ? count : index;
  if (isPastEnd) IsDone = true;
}

void FTUEStep::MoveToNextSubStep() {
  // The walk stands on the first sub-step even if nobody has asked for it yet.
  SetCurrentSubStepIndex(std::max(_subStepIndex, 1) + 1);
  if (IsDone || SubSteps().Count() == 0) FTUEStepManager::MoveToNextStep();
}

std::shared_ptr<FTUEStep> FTUEStepManager::CurrentFTUEStep() {
  if (_stepIndex < 1) SetCurrentStepIndex(1);
  return GetFTUEStepSequence(_stepIndex);
}

void FTUEStepManager::SetCurrentStepIndex(int index) {
  const int count = static_cast<int>(All().size());
  // In an empty table even index 1 is past the end, so it is stored as 0 and the tutorial ends.
  _stepIndex = std::min(index, count);
  if (index > count) PlayerProfile::SetShouldShowTutorial(false);
}

void FTUEStepManager::MoveToNextStep() { SetCurrentStepIndex(std::max(_stepIndex, 1) + 1); }

}  // namespace tollimo
