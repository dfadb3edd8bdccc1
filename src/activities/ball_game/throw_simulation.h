#pragma once

#include <string>
#include <vector>

#include "activities/ball_game/ball_throw_position.h"
#include "activities/ball_game/pending_press.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Tweener;
}  // namespace engine

namespace tollimo {

class Football;

/// The ball game. Tollimo plays the ball back, and the child taps it while it is near: a hit is a point, a miss breaks
/// a heart, and after the last heart the points are paid as coins. Showing its object starts a game and hiding it ends
/// one. The room that shows it moves the camera back first, and hides it again when it closes.
class ThrowSimulation final : public engine::Component {
 public:
  /// Empty until a game has been shown.
  static inline engine::Handle<ThrowSimulation> Instance;
  /// The depths between which a ball on its way back can be hit.
  static constexpr float kHitZoneNear = 3.0f, kHitZoneFar = 3.6f;

  engine::Event<> OnGameOver, OnClose;

  /// The game's speed at its start.
  float gravity = 9.8f;
  float speedIncreaseFactor = 0.2f, MaxSpeed = 15;
  int MaxScoreForSpeedChange = 5, MaxLives = 3;
  /// In degrees: towards Tollimo, and back.
  float HitBallAngle = 40, DefendBallAngle = 35;
  /// Where the ball rests, from the camera.
  float BallYDist = -1.5f, BallZDist = -1;
  std::vector<BallThrowPosition> throwPostions;
  /// Where the camera stands outside the game.
  engine::Vec3 CameraPosition = engine::kCameraHome;

  engine::Template ballTemplate;
  engine::Handle<engine::Object> GameHUD;
  engine::Handle<engine::ScrollView> LivesScrollView;
  /// Its children are the hearts.
  engine::Handle<engine::Grid> grid;
  engine::Handle<engine::Label> ScoreLabel, ResultLabel, CountDownLabel, CoinLabel;
  engine::Handle<engine::Button> CloseButton, GameOverButton, LaunchButton;
  engine::Handle<engine::Sprite> OutlineImage;

  engine::Handle<engine::Object> Projectile;
  int Lives = 0, Score = 0;
  /// The speed now.
  float startGravity = 0;
  /// The ball is on its way back; and it is in the hit zone.
  bool canHit = false, shouldHit = false;

  // What the ball reports.
  void PlayDefendAnimation();
  void DefendBall();
  void ResetBall();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnStart() override;
  void OnFrame() override;
  void OnHide() override;

  // The rules.
  void StartGame();
  void ShowCountDownLabel();
  void ShowLivesHUD();
  void LaunchButtonTapped();
  void WatchBall();
  void FreezeForHint();
  void Outline(engine::Color color, bool highlight);
  void ScoreHit();
  void RemoveLive();
  void ShowGameOver();
  void CloseButtonTapped();
  void ShowResultLabel(const std::string& msg, bool shouldReset);
  void HideResultLabel();
  void ResetResultLabel();
  void EndResultTween();

  // The flights, in throw_simulation_flight.cpp.
  engine::Vec3 RestPosition() const;
  void PutBallAtRest();
  void ShootProjectile(bool showDelay);
  void BallHit() { ShootProjectile(false); }
  void StopFlight();
  engine::Routine SimulateProjectile();
  engine::Routine SimulateProjectileNoDelay();

  PendingPress press;
  engine::Handle<Football> football;
  engine::Handle<engine::Tweener> tweenRotation;
  engine::Tween resultTween;
  BallThrowPosition CurrentPosition;
  engine::Vec3 Target{0};
  float firingAngle = 45, defaultTimeScale = 1;
  int countDown = 3;
  /// Hits towards the next speed-up. It carries over from game to game.
  int ScoreCheck = 0;
  bool HasReducedLife = false, isGameStarted = false;
};

/// The one ball game, hidden, which the games popup and the birthday room share.
ThrowSimulation& BuildBallGame(engine::Object& world, engine::Object& ui);

}  // namespace tollimo
