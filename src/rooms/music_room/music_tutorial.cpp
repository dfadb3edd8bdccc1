/*
 * Moves the tutorial on when a song ends during its music-room "play" step, and on closing if the
 * step has reached its last sub-step.
 */
#include "rooms/music_room/music_tutorial.h"

#include "content/rules/ftue_steps.h"
#include "rooms/tutorial_hints.h"
#include "shell/tutorial/tutorial_handler.h"

namespace tollimo::music_tutorial {

void SongFinished() {
  if (!TutorialStep("play", FTUERoomValues::MusicRoom)) return;
  TutorialHandler::Instance->UpdateTutorial();
}

void InstrumentClosed() {
  const auto step = TutorialStep({}, FTUERoomValues::MusicRoom);
  const auto subStep = step ? step->CurrentFTUESubStep() : nullptr;
  // With three sub-steps, closing counts only while the current one has sequence 3.
  if (!subStep || subStep->Sequence() != step->SubSteps().Count()) return;
  TutorialHandler::Instance->UpdateTutorial();
}

}  // namespace tollimo::music_tutorial
