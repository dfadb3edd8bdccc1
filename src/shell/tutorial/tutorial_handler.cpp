/*
 * Moves the tutorial on when a message or a finished song fits the current step. The two handlers
 * test the step, and UpdateTutorial then advances it and has the scene manager show the result.
 */
#include "shell/tutorial/tutorial_handler.h"

#include "content/rules/actions.h"
#include "content/rules/ftue_steps.h"
#include "rooms/tutorial_hints.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

using Action = ActionsManager::ActionName;

/// Null for a message that completes no step.
const char* ActionOf(GameMessageType type) {
  if (type == GameMessageType::FEED) return Action::FEED;
  if (type == GameMessageType::CLEAN) return Action::CLEAN;
  return type == GameMessageType::QUICKSLEEP ? Action::SLEEP : nullptr;
}

}  // namespace

void TutorialHandler::OnStart() {
  Instance = this;
  SoundManager::instance->OnSongFinished.Add(this, &TutorialHandler::HandleClipFinished);
}

void TutorialHandler::HandleMessage(GameMessage message) {
  // A meal leaves him a little dirtier, which is no wash.
  if (message.IntValue < 0) return;
  // A FEED message with the value 0 or more gets this far, and counts only if TutorialStep accepts
  // Action::FEED. Types without an action stop at the null.
  if (const char* action = ActionOf(message.Type); action && TutorialStep(action)) UpdateTutorial();
}

// The song's name is ignored: whichever song ends completes the living room's PLAY step.
void TutorialHandler::HandleClipFinished(const std::string&) {
  if (TutorialStep(Action::PLAY, FTUERoomValues::LivingRoom)) UpdateTutorial();
}

void TutorialHandler::UpdateTutorial() {
  const auto step = TutorialStep();
  if (!step) return;
  step->MoveToNextSubStep();
  GameSceneManager::Instance->ShowTutorial();
}

}  // namespace tollimo
