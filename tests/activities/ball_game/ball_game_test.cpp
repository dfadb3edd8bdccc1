/*
 * Plays the throwing game through taps and waits, and tries two ball prototypes on objects of
 * their own. The fixture starts the app at home and finds the game in the scene. Launch enters the
 * playground and starts a round, ReachesZone waits until the ball may be hit, and Hit builds on
 * that to return a number of balls. The tests then look at the game's public fields, the clock,
 * the camera and the player's coins.
 */
#include "activities/ball_game/football.h"
#include "activities/ball_game/prototypes/ballistic_launcher.h"
#include "activities/ball_game/prototypes/foot_ball_shooter.h"
#include "activities/ball_game/throw_simulation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "profile/player_profile.h"
#include "shell/game_scene_manager.h"
#include "support/game_test.h"

namespace tollimo {
namespace {

using engine::Camera;
using engine::Clock;
using engine::Scene;
using engine::Vec3;

class BallGame : public GameTest {
 protected:
  BallGame() {
    LaunchAtHome();
    game = Scene::World().GetInChildren<ThrowSimulation>();
  }

  void Launch() {
    GameSceneManager::Instance->HandleSceneChange(RoomNames::PlayGround);
    pilot::Wait(0.2);
    pilot::Tap("LaunchButton");
  }
  // Both flags are needed: shouldHit tells that the ball is in the zone, and canHit that a tap
  // still counts.
  [[nodiscard]] bool ReachesZone() {
    return pilot::WaitUntil([&] { return game->canHit && game->shouldHit; }, 10);
  }
  // A failed ASSERT leaves only this helper, so the calling test goes on and may report further
  // failures.
  void Hit(int times) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(ReachesZone());
      pilot::TapAt(game->Projectile->ScreenPoint());
      pilot::Wait(0.1);
    }
  }
  template <class T>
  T& AddLauncher() {
    engine::Object& holder = Scene::World().AddChild("Launcher");
    // Hidden before the launcher is added, so that nothing is thrown until the test has set its
    // fields and calls Show.
    holder.Hide();
    T& launcher = holder.Add<T>();
    launcher.ballTemplate = MakeFootball;
    return launcher;
  }

  engine::Handle<ThrowSimulation> game;
};

TEST_F(BallGame, EveryThrowStaysOnScreenInTheZoneLongEnoughForASmallChild) {
  // A copy, because the loop replaces the game's own list with a single place at a time.
  const auto places = game->throwPostions;
  for (const float stepBack : {0.65f, 1.f}) {
    for (const BallThrowPosition& place : places) {
      game->throwPostions = {place};
      // As the playground and the birthday party frame it; hiding the game leaves the camera to them.
      Camera::Main().position = engine::kCameraHome - engine::Vec3(0, 0, stepBack);
      game->Show();
      pilot::Wait(0.2);
      pilot::Tap("LaunchButton");
      // The first ball of a game stops the clock in the zone, so it is hit away and the second one
      // is timed.
      Hit(1);
      ASSERT_TRUE(ReachesZone());
      const double entered = Clock::Time();
      // Checks the ball's place frame by frame until it leaves the zone, not just at the two ends.
      for (; game->shouldHit; RunFrames()) {
        ASSERT_TRUE(engine::Rect({0, 0}, engine::kScreenSize).Contains(game->Projectile->ScreenPoint()));
      }
      EXPECT_GE(Clock::Time() - entered, 0.3);
      game->Hide();
    }
  }
}

TEST_F(BallGame, SpeedsUpEveryFifthHitAcrossGamesUpToItsLimit) {
  // A low limit brings the cap within ten hits: 0.7 becomes 0.9 at the fifth, and the tenth would
  // give 1.1 but stops at 1.
  game->MaxSpeed = 1;
  Launch();
  Hit(3);
  pilot::Back();
  Launch();
  // With the three hits of the first game this makes four, one short of the step.
  Hit(1);
  EXPECT_FLOAT_EQ(game->startGravity, 0.7f);
  Hit(1);
  EXPECT_FLOAT_EQ(game->startGravity, 0.9f);
  Hit(5);
  EXPECT_FLOAT_EQ(game->startGravity, 1);
}

TEST_F(BallGame, AGameBrokenOffLeavesNothingBehind) {
  const int coins = PlayerProfile::Coins();
  Launch();
  ASSERT_TRUE(ReachesZone());
  // The wait for the first hit stands still, so leaving the room has to start the clock again.
  EXPECT_EQ(Clock::TimeScale(), 0);
  GameSceneManager::Instance->GoToRoom("Kitchen");
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(Camera::Main().position, engine::kCameraHome);
  EXPECT_FALSE(pilot::Visible("InGamePointer"));

  // Closed between a miss and the ball's return.
  Launch();
  Hit(1);
  ASSERT_TRUE(pilot::WaitUntil([&] { return game->Lives == 2; }, 10));
  pilot::Back();
  Launch();
  // A return still pending from the closed game would take the new ball away before it can be hit.
  EXPECT_TRUE(pilot::WaitUntil([&] { return game->canHit; }, 3)) << "the first ball was fetched back";
  Hit(1);
  EXPECT_TRUE(pilot::WaitUntil([&] { return game->Lives == 2; }, 4)) << "the first miss was free";

  // Closed just before the game over.
  ASSERT_TRUE(pilot::WaitUntil([&] { return game->IsInvoking("ShowGameOver"); }, 20));
  // The pending call has to go with the game; the 3 s that follow give it time to change the coins
  // if it does not.
  pilot::Back();
  pilot::Wait(3);
  EXPECT_EQ(PlayerProfile::Coins(), coins);
}

TEST_F(BallGame, ThePlaygroundFramesItAndTakesTheCameraHome) {
  GameSceneManager::Instance->GameRoomSelected("");
  // The second call shows whether the step back adds up: it would then be 1.3 instead of 0.65.
  GameSceneManager::Instance->GameRoomSelected("");
  pilot::Wait(0.2);
  EXPECT_TRUE(game->ActiveSelf());
  EXPECT_FLOAT_EQ(Camera::Main().position.z, engine::kCameraHome.z - 0.65f) << "set, not moved, by each showing";
  pilot::Tap("BallGameHUD/CloseButton");
  EXPECT_EQ(pilot::Room(), "LivingRoom");
  EXPECT_FALSE(GameSceneManager::Instance->GameRoom->ActiveSelf() || game->ActiveSelf());
  EXPECT_EQ(Camera::Main().position, engine::kCameraHome);

  GameSceneManager::Instance->GoToRoom("Kitchen");
  // A late close must not pull the player out of the room that was chosen since.
  game->OnClose();
  EXPECT_EQ(pilot::Room(), "Kitchen");
}

TEST_F(BallGame, TheShooterAimsAtItsLayerAndFiresAgainOnlyInTheBand) {
  engine::Object& goal = Scene::World().AddChild("Goal");
  goal.position.z = 5;
  goal.Add<engine::BoxCollider>(engine::Vec2(9)).layer = FootBallShooter::kFootballLayer;
  auto& shooter = AddLauncher<FootBallShooter>();
  shooter.object().position.z = 2;
  shooter.speed = 2;
  shooter.throwPostions = {{BallAnim::Chest, {0.75f, 0.5f, 0}}};
  shooter.Show();
  EXPECT_NEAR(shooter.target.x, Camera::Main().ViewportToWorld({0.75f, 0.5f, 2}).x, 1e-4);
  engine::RigidBody& ball = *shooter.football;
  // The expected speed comes to 3.92.
  EXPECT_FLOAT_EQ(ball.velocity.z, 98 * 2 * 0.02f);

  ASSERT_TRUE(RunUntil([&] { return ball.object().position.z > 4.5f; }));
  ball.velocity = Vec3(0);
  shooter.HitBallBack();
  // The ball is on its way but outside the band, so this tap must not use up the hit.
  pilot::TapAt({20, 600});
  EXPECT_TRUE(shooter.canHit);
  ASSERT_TRUE(RunUntil([&] { return shooter.shouldHit; }));
  pilot::TapAt({20, 600});
  EXPECT_FALSE(shooter.canHit);

  shooter.ResetBall();
  // The next throw is due 3 s after the reset: the ball still waits at 2.9 s and has left by 3.1
  // s.
  RunFor(2.9);
  EXPECT_EQ(ball.object().position, Vec3(0, 0, 2));
  RunFor(0.2);
  EXPECT_GT(ball.object().position.z, 2);
}

TEST_F(BallGame, TheLauncherLobsAndParksItsBall) {
  auto& launcher = AddLauncher<BallisticLauncherTest>();
  launcher.Show();
  engine::RigidBody& ball = *launcher.football;
  const Vec3 thrown = ball.velocity;
  EXPECT_NEAR(glm::length(thrown), 5000, 0.1);
  // The angle is measured from straight up towards the depth, so 3.6 degrees is an almost vertical
  // lob.
  EXPECT_NEAR(glm::degrees(std::atan2(thrown.z, thrown.y)), 3.6, 0.05);
  launcher.DefendBall();
  EXPECT_EQ(ball.velocity, -thrown);
  // Half of asin(5 * 10 / 10²) is half of 30 degrees, which is 15.
  EXPECT_NEAR(BallisticLauncherTest::FiringElevationAngle(10, 5, 10), 15, 1e-4);

  RunFrames(5);
  launcher.Hide();
  // Resetting after the hide must park the ball at rest without throwing it again.
  launcher.ResetBall();
  RunFor(4);
  EXPECT_FALSE(ball.ActiveSelf());
  EXPECT_EQ(ball.object().position, Vec3(0, 0, 2));
  EXPECT_EQ(ball.velocity, Vec3(0));
}

}  // namespace
}  // namespace tollimo
