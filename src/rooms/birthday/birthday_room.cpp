/*
 * Runs a visit to the party as a chain of steps, each set off by the one before. OnShow puts
 * everything back to its first state, the BirthdayDoneTap message starts the BlowCandle cutscene,
 * and the end of that scene drops the first box through ShowBirthdayGifts. IsPlayingGame decides
 * whether the close button leaves the ball game or the room. The camera, the piano, the party hat
 * and the pointer are reached through globals, so OnHide puts them back.
 */
#include "rooms/birthday/birthday_room.h"

#include "activities/ball_game/throw_simulation.h"
#include "activities/cake/birthday_cake.h"
#include "activities/piano/birthday_gift.h"
#include "activities/piano/instrument_manager.h"
#include "activities/piano/piano.h"
#include "character/main_controller.h"
#include "content/rules/player_levels.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/bubble_control_script.h"
#include "rooms/cut_scene_listener.h"
#include "rooms/room_rules.h"
#include "rooms/trays/decoration.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/tutorial/in_game_tutorial_manager.h"

namespace tollimo {
namespace {

using engine::Camera;
using engine::Tween;
using engine::Vec3;

// Relative to the table's parent, which BuildTable puts at y -236. A table that is in thus stands
// at -236 - 110 = -346, the kTableY used there, so the two must change together.
constexpr Vec3 kTableIn{0, -110, 0}, kTableOut{0, -600, 0};
// Leaving at level 3 asks for no rating, leaving at level 4 does.
constexpr int kLastLevelWithoutRateUs = 3;

}  // namespace

// None of the handles is checked, so they must all be filled in before this runs, and
// InstrumentManager must already have its PianoPanel.
void BirthdayRoomScene::OnCreate() {
  CloseButton->OnClick.Add(this, &BirthdayRoomScene::CloseButtonTapped);
  CakeButton->OnClick.Add(this, &BirthdayRoomScene::CakeTapped);
  FootballButton->OnClick.Add(this, &BirthdayRoomScene::FootBallButtonTapped);
  GiftButton->OnClick.Add(this, &BirthdayRoomScene::GiftButtonTapped);
  ListenToCutScenes(this, &BirthdayRoomScene::HandleCutSceneFinished);
  FootballShooter->OnClose.Add(this, &BirthdayRoomScene::HandleClose);
  InstrumentManager::Instance->PianoPanel->OnSongFinished.Add(this, &BirthdayRoomScene::OnSongFinished);
  // The football is left out because its tap starts the ball game through a handler of its own.
  for (const ButtonRef& animal : {DogButton, CatButton, FrogButton, DuckButton}) {
    animal->object().Get<BirthdayGift>()->OnGiftTapped.Add(this, &BirthdayRoomScene::HandleGiftTap);
  }
  // A tap on the cake only publishes BirthdayCakeTap. It is this message that ends the decorating.
  MessageBroker::Subscribe(Messages::BirthdayDoneTap, this, &BirthdayRoomScene::CakeButtonTapped);
}

void BirthdayRoomScene::OnShow() {
  IsPlayingGame = false;
  Cake->ResetCake();
  ShowCakeFlavors(true);
  ShowBGGiftBoxes(true);
  TableTexture->SetPicture(AssetManager::instance->BirthdayTable);
  Camera::Main().position = CameraPosition;
  ShowTable(true);
  ShowCake(true);
  EnableCakeButton(true);
  // PointAtCake puts the table at its final place to measure from it, so it must come before
  // AnimateTable, which moves the table out again and slides it in. The other way round, the table
  // would stand in place before its slide began.
  if (!PlayerProfile::HasTappedCake()) PointAtCake();
  AnimateTable(true);
  WrapGifts();
  BubbleControl->SetPosition(GameSceneManager::Instance->CurrentRoom);
  CloseButton->Show();
  MainController::instance->ShowPartyHat(true);
}

void BirthdayRoomScene::OnHide() {
  StopRoutine("ShowGiftInBackground");
  CancelInvoke();
  Camera::Main().position = engine::kCameraHome;
  // The routine, the timers and the camera are dealt with in either case. What follows reaches
  // into other objects and managers, and is left out while the scene is ending.
  if (IsSceneEnding(*this)) return;
  FootballShooter->Hide();
  BubbleControl->ShouldMove = false;
  BubbleControl->ResetPosition();
  HideAllGifts();
  // Before the table is placed, or a slide still under way would move it again.
  tableTween.Destroy();
  Table->position = kTableOut;
  ShowTable(false);
  InstrumentManager::Instance->HidePiano();
  numGifts = 0;
  MainController::instance->ShowPartyHat(false);
  InGameTutorialManager::Instance->HidePointer();
}

// Both conditions count: a cutscene that plays while CanPlayCutScene is true does not hold up a
// tap.
bool BirthdayRoomScene::IsSceneBusy() {
  return CutSceneManager::instance->CurrentPlayingCutScene && !CutSceneManager::instance->CanPlayCutScene;
}

void BirthdayRoomScene::PointAtCake() {
  // At where the cake will stand once its table is in. The hand rests on the cake's lower half: any lower, it would
  // hide the title of the tray just under the cake.
  ResetTablePosition();
  const Vec3 onCake = CakeButton->object().WorldPosition() + Vec3(0.1f, -0.02f, 0);
  InGameTutorialManager::Instance->ShowTutorialPointer(onCake, false, true, 180);
}

void BirthdayRoomScene::CakeTapped() { MessageBroker::Publish(Messages::BirthdayCakeTap); }

void BirthdayRoomScene::CakeButtonTapped() {
  if (IsSceneBusy()) return;
  MessageBroker::Publish(Messages::BirthdayCakeCut);
  ShowCakeFlavors(false);
  BubbleControl->ShouldMove = true;
  CutSceneManager::instance->PlayCutScene(CutSceneType::BlowCandle);
}

// Cutscenes of other types end here too and must not get past the first line, as ShowBirthdayGifts
// counts each call as a box.
void BirthdayRoomScene::HandleCutSceneFinished(CutSceneType cType) {
  if (cType != CutSceneType::BlowCandle) return;
  BubbleControl->ShouldMove = false;
  BubbleControl->SetPosition(GameSceneManager::Instance->CurrentRoom);
  ShowBGGiftBoxes(false);
  ShowCake(false);
  ShowBirthdayGifts();
}

void BirthdayRoomScene::ShowCake(bool value) { Cake->SetActive(value); }

void BirthdayRoomScene::ShowCakeFlavors(bool value) {
  value ? CakeTray->Get<Decoration>()->PopulateTrays(TrayItemType::Birthday) : CakeTray->Hide();
}

void BirthdayRoomScene::EnableCakeButton(bool value) { CakeButton->SetEnabled(value); }

void BirthdayRoomScene::ShowTable(bool value) {
  Table->SetActive(value);
  PropsContainer->SetActive(value);
}

// The old tween is destroyed so that two never pull at the table together. Going out starts from
// wherever the table is, so a second call leaves a table that is already out where it stands.
void BirthdayRoomScene::AnimateTable(bool moveIn) {
  tableTween.Destroy();
  if (moveIn) {
    Table->position = kTableOut;
    tableTween = Tween::To(*Table, EaseDuration).Position(kTableIn).Delay(1.3f).Eased(TableEaseInType);
  } else {
    tableTween = Tween::To(*Table, EaseDuration).Position(kTableOut).Eased(TableEaseOutType);
  }
}

void BirthdayRoomScene::ResetTablePosition() { Table->position = kTableIn; }

void BirthdayRoomScene::ShowBGGiftBoxes(bool value) {
  for (const SpriteRef& stack : {LeftGiftBoxes, RightGiftBoxes}) {
    // A fade still running would pull alpha down again after it is set to 1.
    Tween::DestroyAllOn(stack->object());
    if (value) {
      stack->object().alpha = 1;
    } else {
      Tween::To(stack->object(), 0.3f).Alpha(0);
    }
  }
}

// The piano is put away here, so the animal last sent to it is brought back first. HideAllGifts
// works on the presents' common parent, which lets CloseButtonTapped return them with one Show.
void BirthdayRoomScene::FootBallButtonTapped() {
  if (IsSceneBusy() || !AssetManager::IsFootballDownloaded()) return;
  CloseButton->Hide();
  ShowOtherGifts();
  IsPlayingGame = true;
  InstrumentManager::Instance->HidePiano();
  ShowCakeFlavors(false);
  HideAllGifts();
  EnableCakeButton(false);
  Camera::Main().position = CameraPosition - Vec3(0, 0, 1);
  FootballShooter->Show();
  AnimateTable(false);
}

// Coming back from the ball game restores the presents and the camera, but not the table, the
// trays or the cake button: these wait for the next OnShow.
void BirthdayRoomScene::CloseButtonTapped() {
  GameSceneManager& shell = *GameSceneManager::Instance;
  if (!IsPlayingGame) {
    Hide();
    const auto level = PlayerProfile::PlayerLevel();
    if (level && level->Level() > kLastLevelWithoutRateUs) shell.ShowRateUs();
    return shell.GoToLivingRoom();
  }
  CloseButton->Show();
  shell.ChangeToGameBG(false);
  FootballShooter->Hide();
  FootballButton->Show();
  BirthdayItems->Show();
  IsPlayingGame = false;
  MainController::instance->ChangeScene();
  Camera::Main().position = CameraPosition;
}

// Without the check, a close while this room is hidden could find IsPlayingGame false and go off
// to the living room.
void BirthdayRoomScene::HandleClose() {
  if (ActiveInHierarchy()) CloseButtonTapped();
  MainController::instance->ShowPartyHat(true);
}

}  // namespace tollimo
