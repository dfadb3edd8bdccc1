/*
 * Leads the child through the tutorial by showing the button that the current step needs, a
 * pointer at it and a bubble with its text. ShowTutorial sets all three up, and
 * HandleTutorialBubbleShown then fades the pointer in. The methods share no copy of the step: they
 * ask FTUEStepManager for it afresh, so they follow whatever step is current when they run.
 * OnTutorialActionDone clears the hints of a finished step, and HideTutorial gives the normal
 * screen back.
 */
#include "character/main_controller.h"
#include "character/suggestions/thought_bubble_handler.h"
#include "content/rules/actions.h"
#include "content/rules/ftue_steps.h"
#include "engine/render/camera.h"
#include "engine/resources/log.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/button.h"
#include "profile/player_profile.h"
#include "rooms/living_room/living_room.h"
#include "shell/game_scene_manager.h"
#include "shell/tutorial/pointer.h"
#include "shell/tutorial/speech_bubble.h"

namespace tollimo {
namespace {

using engine::Vec3;
using Room = RoomNames;
using Action = ActionsManager::ActionName;

Room RoomOf(const FTUEStep& step) { return GameSceneManager::GetRoomNameForTutorialRoom(step.Room()); }

/// The only ways to the bedroom that the tutorial shows.
bool IsNearBed(Room room) { return room == Room::Washroom || room == Room::Bedroom; }

}  // namespace

void GameSceneManager::ShowTutorialStart() {
  TransitionEffect->Show();
  MainController::instance->MoveToCenter();
  Invoke("ShowTutorial", 1, &GameSceneManager::ShowTutorial);
}

// Once the tutorial is over, this tidies up and asks for the name, unless the tutorial was
// skipped, when it does nothing.
void GameSceneManager::ShowTutorial() {
  if (!PlayerProfile::ShouldShowTutorial()) {
    if (isTutorialSkipped) return;
    HideTutorial();
    return NamePopup->Show();
  }
  const auto step = FTUEStepManager::CurrentFTUEStep();
  // Hidden even if there is no step; ButtonNeededFor brings it back only for a sleep step in the
  // washroom or bedroom.
  BedroomButton->Hide();
  if (!step) return;
  if (const ButtonRef button = ButtonNeededFor(*step)) button->Show();
  UpdatePointer();
  UpdateSpeechBubble(*step);
}

// Returns an empty reference for an unknown action, or for sleep away from the bed, so callers
// must test it. A play step in a room other than the living room or nursery gets the music room's
// button.
GameSceneManager::ButtonRef GameSceneManager::ButtonNeededFor(const FTUEStep& step) const {
  const std::string action = step.Action();
  if (action == Action::FEED) return KitchenButton;
  if (action == Action::CLEAN) return WashroomButton;
  if (action == Action::SLEEP && IsNearBed(CurrentRoom)) return BedroomButton;
  if (action != Action::PLAY) return {};
  const Room room = RoomOf(step);
  return room == Room::Default || room == Room::Nursery ? GetButtonForRoom(room) : MusicRoomButton;
}

void GameSceneManager::UpdateSpeechBubble(FTUEStep& tutorialStep) {
  // A sub-step's text speaks of things in the step's own room, so elsewhere the bubble keeps to
  // the text of the whole step.
  const auto subStep = CurrentRoom == RoomOf(tutorialStep) ? tutorialStep.CurrentFTUESubStep() : nullptr;
  TutorialBubble->SetSpeechBubble(subStep ? subStep->Text() : tutorialStep.Text());
}

void GameSceneManager::UpdatePointer() {
  const auto step = PlayerProfile::ShouldShowTutorial() ? FTUEStepManager::CurrentFTUEStep() : nullptr;
  if (!step) return;
  // Without a sub-step the arrow's own place is used, given as fractions of the screen: 0.5 and
  // 0.25 mean half its width and a quarter of its height. The pointer keeps its present angle.
  if (!step->CurrentFTUESubStep()) {
    const engine::Vec2 screen =
        engine::kScreenSize * engine::Vec2(step->Arrow()->LocationX(), step->Arrow()->LocationY());
    return UpdatePointerForSubStep(engine::Camera::Ui().ScreenToWorld({screen, 1}), true, TutorialPointer->angles.z);
  }
  // The step's own room knows where its things are.
  if (CurrentRoom == RoomOf(*step)) return;

  const ButtonRef button = GetButtonForRoom(step->Room());
  const Vec3 place = button->object().WorldPosition();
  // For the bedroom's button the pointer sits on the opposite side in y from the others, and is
  // turned by 180 degrees to match.
  if (button == BedroomButton) return UpdatePointerForSubStep(place + Vec3(0.1f, -0.2f, 0), false, 180.f);
  UpdatePointerForSubStep(place + Vec3(0, 0.2f, 0), true);
}

void GameSceneManager::UpdatePointerForSubStep(Vec3 itemPosition, bool ShouldDisplaceX, float angle) {
  UpdatePointerForSubStep(itemPosition, ShouldDisplaceX, true, angle);
}

void GameSceneManager::UpdatePointerForSubStep(Vec3 itemPosition, bool ShouldDisplaceX, bool ShouldDisplaceY,
                                               float angle) {
  // A call that arrives after the tutorial has ended moves nothing.
  if (PlayerProfile::ShouldShowTutorial())
    PlacePointer(*PointerTween, itemPosition, ShouldDisplaceX, ShouldDisplaceY, angle);
}

void GameSceneManager::HandleTutorialBubbleShown() { ShowTutorialPointer(true); }

void GameSceneManager::ShowTutorialPointer(bool value) {
  const auto step = FTUEStepManager::CurrentFTUEStep();
  // NoRoom matches neither a real room nor the bedroom, so without a step the pointer is hidden in
  // the music room and shown elsewhere.
  const Room wanted = step ? RoomOf(*step) : Room::NoRoom;
  // In these the button that it would point at is not on the screen.
  if (CurrentRoom == Room::MusicRoom && wanted != Room::MusicRoom) return TutorialPointer->Hide();
  if (!IsNearBed(CurrentRoom) && wanted == Room::Bedroom) return TutorialPointer->Hide();

  if (!TutorialPointer->ActiveSelf()) engine::Log::Debug("tutorial pointer shown");
  TutorialPointer->Show();
  engine::Tweener& fade = *TutorialPointer->Get<engine::TweenAlpha>();
  if (value) return fade.PlayForward();
  // Rewinding and then disabling leaves the fade at its start, ready for the next PlayForward; the
  // pointer's object itself stays active.
  fade.ResetToBeginning();
  fade.SetEnabled(false);
}

void GameSceneManager::OnTutorialActionDone(const std::string& actionName, const std::string& roomName) {
  const auto step = FTUEStepManager::CurrentFTUEStep();
  // Both action and room must match, so something done out of turn leaves the hints up.
  if (!step || step->Action() != actionName || step->Room() != roomName) return;
  TutorialBubble->Hide();
  ShowTutorialPointer(false);
  // Needed after the call above, which activates the pointer even when it is given false.
  TutorialPointer->Hide();
}

void GameSceneManager::HideTutorial() {
  TutorialBubble->Hide();
  TutorialPointer->Hide();
  ShowAllButtons(true);
  ShowTopHUD(true);
  MainController::instance->AllowTouch(MainController::instance->CanTouch);
  ThoughtBubbleHandler::instance->ReStartSuggestions();
  // Reads the state of TopHUD, so it has to follow ShowTopHUD.
  SkipButton->SetActive(!TopHUD->ActiveSelf());
  if (CurrentRoom == Room::Default) LivingRoom->Get<LivingRoomScene>()->OnTutorialHidden();
}

}  // namespace tollimo
