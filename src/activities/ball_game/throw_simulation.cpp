/*
 * Runs a game from its launch button to the payment of coins. OnShow resets the state and puts the
 * ball at rest, and the button starts the first flight. From then on the ball's reports drive the
 * rally, while OnFrame watches its depth and the child's taps: a hit sends it out again, and a
 * miss costs a life before ResetBall throws anew or ends the game. canHit opens when Tollimo plays
 * the ball back and closes at each throw. The first hint stops the clock, so ScoreHit and OnHide
 * both restore it.
 */
#include "activities/ball_game/throw_simulation.h"

#include <algorithm>
#include <utility>

#include "activities/ball_game/football.h"
#include "character/main_controller.h"
#include "engine/physics/raycast.h"
#include "engine/tween/tweener.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/in_game_tutorial_manager.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Camera;
using engine::Clock;
using engine::Vec3;

void PointAt(Vec3 viewport) {
  InGameTutorialManager::Instance->ShowTutorialPointer(Camera::Ui().ViewportToWorld(viewport), false, true, 180);
}

// OnHide also comes here while the scene is being taken down, when the manager may already be
// gone.
void HidePointer() {
  if (InGameTutorialManager::Instance) InGameTutorialManager::Instance->HidePointer();
}

}  // namespace

void ThrowSimulation::OnCreate() {
  if (!Instance) Instance = this;
}

void ThrowSimulation::OnStart() {
  canHit = false;
  LivesScrollView->OnClipMove.Add(this, [this] {
    // Takes itself off before the reset, so a move caused by the reset does not come back here.
    LivesScrollView->OnClipMove.Remove(this);
    LivesScrollView->ResetPosition();
  });
  LaunchButton->OnClick.Add(this, &ThrowSimulation::LaunchButtonTapped);
  CloseButton->OnClick.Add(this, &ThrowSimulation::CloseButtonTapped);
  GameOverButton->OnClick.Add(this, &ThrowSimulation::CloseButtonTapped);
  defaultTimeScale = Clock::TimeScale();
}

void ThrowSimulation::OnShow() {
  LaunchButton->Hide();
  GameSceneManager::Instance->ChangeToGameBG(true);
  GameOverButton->Hide();
  CloseButton->Show();
  StartGame();
  // The ball is made once and kept for later games; Renew clears what an interrupted rally left in
  // its flags.
  if (!Projectile) {
    Projectile = engine::Scene::Instantiate(ballTemplate, object());
    football = Projectile->Get<Football>();
    football->game = this;
  }
  PutBallAtRest();
  football->Renew();
  tweenRotation = Projectile->GetInChildren<engine::Tweener>();
  tweenRotation->SetEnabled(false);
  MainController::instance->ShowPartyHat(false);
}

void ThrowSimulation::OnHide() {
  CancelInvoke();
  countDown = 0;
  isGameStarted = false;
  // The game may be hidden while the hint has stopped the clock, and everything else would then
  // stay frozen.
  Clock::SetTimeScale(defaultTimeScale);
  StopFlight();
  HidePointer();
  // It is also hidden when the scene is taken down, piece by piece.
  if (!GameSceneManager::Instance || !GameHUD || !OutlineImage) return;
  LivesScrollView->Hide();
  GameSceneManager::Instance->ShowTopHUD(true);
  if (Projectile) PutBallAtRest();
  GameHUD->Hide();
  OutlineImage->Hide();
}

void ThrowSimulation::StartGame() {
  isGameStarted = HasReducedLife = false;
  // Zero skips the numbers, so the launch button appears at once. A 3 here would show 3, 2 and 1
  // for 1.5 seconds each, and the button after 4.5 seconds.
  countDown = 0;
  MainController::instance->PlayBall();
  MessageBroker::Publish(EventSubscribeMessages::Ball_Game_Start);
  PlayerProfile::UpdateBallGameCount(1);
  canHit = false;
  shouldHit = true;
  Lives = MaxLives;
  Score = 0;
  ScoreLabel->SetText("0");
  GameHUD->Show();
  ShowCountDownLabel();
  // Each game starts at the base speed again, whatever the last one reached.
  startGravity = gravity;
  ShowLivesHUD();
  GameSceneManager::Instance->ShowTopHUD(false);
  ResetResultLabel();
}

void ThrowSimulation::ShowCountDownLabel() {
  CancelInvoke("ShowCountDownLabel");
  CountDownLabel->Hide();
  if (countDown <= 0) {
    LaunchButton->Show();
    return PointAt({0.6f, 0.05f, 0.1f});
  }
  CountDownLabel->object().SetScale(0.01f).Show();
  CountDownLabel->SetText(std::to_string(countDown--));
  engine::Tween::To(CountDownLabel->object(), 0.5f).Scale(1);
  Invoke("ShowCountDownLabel", 1.5f, &ThrowSimulation::ShowCountDownLabel);
}

// Hearts are reused, so the ones broken in the last game get their whole picture back, and
// children beyond MaxLives are hidden.
void ThrowSimulation::ShowLivesHUD() {
  LivesScrollView->Show();
  int index = 0;
  for (engine::Object* heart : grid->object().Children()) {
    heart->SetActive(index++ < MaxLives);
    heart->Get<engine::Sprite>()->SetPicture("heart-icon");
  }
  grid->Reposition();
  LivesScrollView->ResetPosition();
}

void ThrowSimulation::LaunchButtonTapped() {
  LaunchButton->Hide();
  isGameStarted = true;
  tweenRotation->SetEnabled(true);
  ShootProjectile(false);
  HidePointer();
}

void ThrowSimulation::OnFrame() {
  if (Projectile) WatchBall();
  // WatchBall has just brought shouldHit up to date for this frame. Released is asked before the
  // flags, so that a press let go outside the zone is used up and not kept for later.
  if (!press.Released() || !shouldHit || !canHit) return;
  if (engine::Raycast(Camera::Main().ScreenRay(engine::Input::PointerPosition()))) ScoreHit();
}

// Sorts the returning ball by depth: at 3.8 the outline is yellow, at 3.3 green and open to a tap,
// at 2.9 red and a life is lost.
void ThrowSimulation::WatchBall() {
  const float depth = Projectile->WorldPosition().z;
  OutlineImage->object().SetWorldPosition(Projectile->WorldPosition());
  shouldHit = canHit && depth >= kHitZoneNear && depth <= kHitZoneFar;
  if (shouldHit) {
    // Until the first point the ball is stopped in the zone for the hint. The visible pointer
    // keeps this from being repeated in each frame.
    if (Score <= 0 && !InGameTutorialManager::Instance->InGamePointer->ActiveSelf()) FreezeForHint();
    return Outline(look::kGreen, true);
  }

  // Before the launch the pointer shows the launch button, so it must stay until the game has
  // started.
  if (isGameStarted) HidePointer();
  if (!canHit) {
    OutlineImage->Hide();
    return football->HighLightBall(false, look::kWhite);
  }
  if (depth > kHitZoneFar) return Outline(look::kYellow, false);
  // The ball spends many frames in front of the zone; HasReducedLife makes them cost one life,
  // until ResetBall clears it.
  if (!HasReducedLife && Lives > 0) {
    RemoveLive();
    ShowResultLabel("Miss", true);
    HasReducedLife = true;
  }
  Outline(look::kRed, true);
}

void ThrowSimulation::FreezeForHint() {
  // The ball is seen by the room's camera and the pointer by the UI camera, so the place passes
  // from one to the other through viewport coordinates.
  PointAt(Camera::Main().WorldToViewport(Projectile->WorldPosition() + Vec3(0.1f, -0.1f, 0)));
  Clock::SetTimeScale(0);
}

void ThrowSimulation::Outline(engine::Color color, bool highlight) {
  OutlineImage->SetColor(color);
  OutlineImage->Show();
  football->HighLightBall(highlight, highlight ? color : look::kWhite);
}

void ThrowSimulation::ScoreHit() {
  ScoreLabel->SetText(std::to_string(++Score));
  // With the values set in BuildPitch, every fifth hit adds 0.2 to 0.7, up to 2.1 after seven
  // steps. This has to come before BallHit, whose flight takes its speed from startGravity.
  if (++ScoreCheck == MaxScoreForSpeedChange) {
    ScoreCheck = 0;
    startGravity = std::min(startGravity + speedIncreaseFactor, MaxSpeed);
  }
  BallHit();
  HidePointer();
  Clock::SetTimeScale(defaultTimeScale);
}

void ThrowSimulation::RemoveLive() {
  SoundManager::instance->PlaySound(SoundClips::Whistle);
  // Hearts break from the first child on: with three lives the indices are 0, 1 and 2. Lives must
  // therefore be lowered after this.
  if (const auto heart = grid->object().Child(MaxLives - Lives)) {
    heart->Get<engine::Sprite>()->SetPicture("heart-broken-icon");
  }
  --Lives;
}

void ThrowSimulation::ResetBall() {
  if (!ActiveSelf()) return;
  // The flight is not over yet, and would carry the ball on from its place of rest.
  StopFlight();
  PutBallAtRest();
  HasReducedLife = canHit = shouldHit = false;
  // The ball stays at rest while the end is pending. OnHide cancels the call, so closing within
  // this time pays no coins.
  if (Lives < 1) return Invoke("ShowGameOver", 1.5f, &ThrowSimulation::ShowGameOver);
  ShootProjectile(true);
}

void ThrowSimulation::ShowGameOver() {
  CoinLabel->SetText(std::to_string(Score));
  PlayerProfile::UpdateCoins(Score);
  GameOverButton->Show();
  CloseButton->Hide();
  OnGameOver();
  SoundManager::instance->PlaySound(SoundClips::Phew);
  MainController::instance->ShowGameOver();
}

// The room that holds the game ends it: the playground, or the birthday party.
void ThrowSimulation::CloseButtonTapped() { OnClose(); }

// The label fades in for half a second. With shouldReset it then waits a second, fades out for
// another half and is hidden.
void ThrowSimulation::ShowResultLabel(const std::string& msg, bool shouldReset) {
  EndResultTween();
  ResultLabel->Show();
  ResultLabel->SetText(msg);
  resultTween = engine::Tween::To(ResultLabel->object(), 0.5f).Alpha(1);
  if (shouldReset) resultTween.OnComplete(this, &ThrowSimulation::HideResultLabel);
}

void ThrowSimulation::HideResultLabel() {
  EndResultTween();
  resultTween = engine::Tween::To(ResultLabel->object(), 0.5f).Alpha(0).Delay(1);
  resultTween.OnComplete(this, &ThrowSimulation::ResetResultLabel);
}

void ThrowSimulation::ResetResultLabel() {
  EndResultTween();
  ResultLabel->object().alpha = 0;
  ResultLabel->Hide();
}

// Completing a tween may store the next one, so the handle is emptied first and the loop goes on:
// the fade-in leads to HideResultLabel, its fade-out to ResetResultLabel, and then nothing is
// left.
void ThrowSimulation::EndResultTween() {
  // The end of the fade-in starts the fade-out.
  while (resultTween) std::exchange(resultTween, {}).Complete();
}

}  // namespace tollimo
