/*
 * Translates between rooms, their names and their buttons, and turns a tap on a room's button into
 * a change of scene. The lookups end in the wardrobe when nothing matches, which the tap handling
 * and the lookup by name have to allow for. A tap also brings up the need percentages for a few
 * seconds, through one named routine per button.
 */
#include "character/needs/sleep_handler.h"
#include "content/rules/ftue_steps.h"
#include "engine/render/label.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/button.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_clips.h"
#include "shell/tutorial/tutorial_handler.h"

namespace tollimo {
namespace {

using Room = RoomNames;

/// The tutorial's wash ends when the child moves on to the bedroom.
bool IsAtEndOfWashingStep() {
  const auto step = PlayerProfile::ShouldShowTutorial() ? FTUEStepManager::CurrentFTUEStep() : nullptr;
  if (!step || step->Room() != ToString(Room::Washroom)) return false;
  const auto subStep = step->CurrentFTUESubStep();
  // Sub-steps are numbered from 1 here: of three, the one with Sequence 3 is the last.
  return subStep && subStep->Sequence() == step->SubSteps().Count();
}

}  // namespace

std::string GameSceneManager::GetRoomForRoomName(RoomNames room) {
  // The range follows the declaration order of RoomNames, so a value inserted between Kitchen and
  // PlayGround would get its own name here instead of Default's.
  const bool hasOwnName =
      (room >= Room::Kitchen && room <= Room::PlayGround && room != Room::NoRoom) || room == Room::Xmas;
  return ToString(hasOwnName ? room : Room::Default);
}

RoomNames GameSceneManager::GetRoomNameForTutorialRoom(const std::string& roomName) {
  for (const Room room : {Room::Default, Room::Kitchen, Room::Bedroom, Room::Washroom, Room::MusicRoom, Room::Nursery,
                          Room::Rain, Room::Birthday, Room::PlayGround, Room::Festival, Room::Xmas}) {
    if (ToString(room) == roomName) return room;
  }
  return Room::Wardrobe;
}

GameSceneManager::ButtonRef GameSceneManager::GetButtonForRoom(RoomNames room) const {
  const std::pair<Room, ButtonRef> buttons[] = {
      {Room::Default, LivingroomButton}, {Room::Kitchen, KitchenButton},     {Room::Washroom, WashroomButton},
      {Room::Bedroom, BedroomButton},    {Room::MusicRoom, MusicRoomButton}, {Room::Nursery, NurseryButton},
      {Room::Rain, RainButton},          {Room::Birthday, BirthdayButton},
  };
  for (const auto& [itsRoom, button] : buttons) {
    if (itsRoom == room) return button;
  }
  return WardRobeButton;
}

GameSceneManager::ButtonRef GameSceneManager::GetButtonForRoom(const std::string& roomName) const {
  if (roomName == ToString(Room::Wardrobe)) return WardRobeButton;
  const ButtonRef button = GetButtonForRoom(GetRoomNameForTutorialRoom(roomName));
  // The real wardrobe was answered above, so its button here means that the lookup fell through:
  // PlayGround, which has no entry in the table, gives the living room's button.
  return button == WardRobeButton ? LivingroomButton : button;
}

RoomNames GameSceneManager::GetRoomForButton(const engine::Object& btn) const {
  for (const Room room :
       {Room::Default, Room::Kitchen, Room::Bedroom, Room::Washroom, Room::MusicRoom, Room::Nursery}) {
    if (&GetButtonForRoom(room)->object() == &btn) return room;
  }
  return Room::Wardrobe;
}

std::array<GameSceneManager::ButtonRef, 6> GameSceneManager::RowButtons() const {
  return {LivingroomButton, KitchenButton, WashroomButton, NurseryButton, MusicRoomButton, WardRobeButton};
}

void GameSceneManager::ResetButtons() {
  for (const ButtonRef& button : RowButtons()) {
    engine::Object& knob = button->object();
    // EnterRoom's rising tween writes position.y while it runs, so it has to go before the height
    // is cleared. The x is kept, being the button's place in the row.
    engine::Tween::DestroyAllOn(knob);
    knob.position = {knob.position.x, 0, 0};
  }
}

void GameSceneManager::ShowAllButtons(bool value) {
  for (const ButtonRef& button : RowButtons()) button->SetActive(value);
}

void GameSceneManager::RoomButtonTapped(engine::Object& btn) {
  if (!isInputEnabled) return;
  HighlightPercentages();
  // Travel has no entry in the button table and falls back to the wardrobe's button; without the
  // exception, a tap on the wardrobe during a trip would be ignored.
  if (&btn == &GetButtonForRoom(CurrentRoom)->object() && CurrentRoom != Room::Travel) return;

  const Room room = GetRoomForButton(btn);
  const bool fromCareRoom = CurrentRoom == Room::Kitchen || CurrentRoom == Room::Washroom;
  // This comes before HandleSceneChange, which reads the current tutorial step to choose what the
  // bedroom shows.
  if (room == Room::Bedroom && fromCareRoom && IsAtEndOfWashingStep()) {
    TutorialHandler::Instance->UpdateTutorial();
  }
  isInputEnabled = false;
  // A call still pending from before would cut short the 0.2 seconds in which further taps are
  // ignored.
  CancelInvoke("EnableInput");
  Invoke("EnableInput", 0.2f, &GameSceneManager::EnableInput);
  HandleSceneChange(room);
  PlaySoundFX(SoundClips::ButtonTap);
}

void GameSceneManager::HighlightPercentages() {
  SleepHandler::Instance->UpdateLabel();
  for (const ButtonRef& button : {WashroomButton, BedroomButton, KitchenButton}) FlashPercentage(button);
}

void GameSceneManager::FlashPercentage(ButtonRef button) {
  // The button's name keeps the three routines apart, while a second flash of one button replaces
  // its first: flashed at 0 and 2 seconds, it starts to fade at 5, not at 3.
  const std::string routine = "PercentAlpha " + button->object().name;
  StopRoutine(routine);
  StartRoutine(routine, PercentAlpha(button));
}

engine::Routine GameSceneManager::PercentAlpha(ButtonRef go) {
  engine::BeginTween<engine::TweenAlpha>(go->label->object(), 0, 1.f);
  co_await engine::Seconds(3);
  engine::BeginTween<engine::TweenAlpha>(go->label->object(), 2, 0.f).ease = engine::Ease::Linear;
}

}  // namespace tollimo
