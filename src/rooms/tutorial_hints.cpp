/*
 * Gives the rooms their access to the tutorial. Each function asks ShouldShowTutorial first,
 * directly or through TutorialStep, so a caller needs no check of its own.
 */
#include "rooms/tutorial_hints.h"

#include "content/rules/ftue_steps.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

std::shared_ptr<FTUEStep> TutorialStep(std::string_view action, std::string_view room) {
  if (!PlayerProfile::ShouldShowTutorial()) return nullptr;
  auto step = FTUEStepManager::CurrentFTUEStep();
  // Both filters must pass: the action "feed" with an empty room accepts that action in any room.
  const bool matches = step && (action.empty() || step->Action() == action) && (room.empty() || step->Room() == room);
  return matches ? step : nullptr;
}

std::shared_ptr<FTUESubStep> TutorialSubStep(std::string_view action, std::string_view room) {
  const auto step = TutorialStep(action, room);
  return step ? step->CurrentFTUESubStep() : nullptr;
}

void PointAbove(const engine::Object& target) {
  if (!PlayerProfile::ShouldShowTutorial()) return;
  // The 0.3 is added to a world position, so it is in world units and not in pixels.
  GameSceneManager::Instance->UpdatePointerForSubStep(target.WorldPosition() + engine::Vec3(0, 0.3f, 0), true);
}

void ReportTutorialAction(const std::string& action, const std::string& room) {
  if (PlayerProfile::ShouldShowTutorial()) GameSceneManager::Instance->OnTutorialActionDone(action, room);
}

}  // namespace tollimo
