#include "activities/ball_game/football.h"
#include "activities/ball_game/throw_simulation.h"
#include "engine/tween/tweeners.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float kBallRadius = 0.09f;
constexpr int kHearts = 3;

/// The ball turns to where it flies, and its picture is flat: this turns the picture back to face the child.
class FaceCamera final : public engine::Component {
  void OnLateFrame() override {
    const Vec3 ball = object().Parent()->angles;
    object().angles.x = -ball.x;
    object().Child(0)->angles.y = -ball.y;
  }
};

/// A part of Tollimo, by its place on the canvas when the camera is at home, as the game's camera sees it.
BallThrowPosition At(BallAnim anim, Vec2 onCanvas) {
  constexpr float kSmaller = 0.77f, kDistance = 2.25f;
  return {anim, {onCanvas * kSmaller / engine::kScreenSize + 0.5f, kDistance}};
}

/// Wide enough for any arc. Every tap's ray meets one, so a child need only tap at the right time.
void Plane(Object& pitch, const std::string& name, float depth) {
  Object& plane = pitch.AddChild(name);
  plane.position.z = depth;
  plane.Add<engine::BoxCollider>(Vec2(20)).is_trigger = true;
}

void BuildPitch(ThrowSimulation& game) {
  Object& pitch = game.object();
  // The ball meets a plane one radius early. His moves strike a fifth of a second after they begin.
  Plane(pitch, "AnimPlane", 4.34f);
  Plane(pitch, "HitPlane", 4.59f);
  Plane(pitch, "PlayerPlane", 1.8f);
  game.throwPostions = {At(BallAnim::Left, {-135, -265}), At(BallAnim::Right, {135, -265}),
                        At(BallAnim::Hands, {110, -70}), At(BallAnim::Chest, {-5, -130}), At(BallAnim::Head, {0, 160})};
  game.ballTemplate = MakeFootball;
  game.OutlineImage = look::Icon(pitch, "OutlineImage", "BallGame_Outline", {}, 2.9f * kBallRadius);
  game.OutlineImage->Hide();

  // Slow enough for a small child, and high enough to stay on the screen through the hit zone.
  game.gravity = 0.7f;
  game.MaxSpeed = 2.1f;
  game.BallYDist = -0.85f;
  game.HitBallAngle = 28;
  game.DefendBallAngle = 30;
  game.MaxLives = kHearts;
}

void BuildDisplay(ThrowSimulation& game, Object& ui) {
  Object& hud = look::Group(ui, "BallGameHUD", look::depth::kHud);
  hud.Hide();
  game.GameHUD = hud;

  look::Slab(hud, "HeartPlate", "Kit_Plate", {-160, 450}, {224, 80});
  const look::Strip hearts = look::Shelf(hud, "Lives", {-160, 451}, {204, 72}, 66);
  for (int i = 0; i < kHearts; ++i) look::Icon(hearts.cells, "Heart" + std::to_string(i + 1), "heart-icon", {}, 60);
  hearts.view.SetEnabled(false);
  game.LivesScrollView = hearts.view;
  game.grid = hearts.grid;

  Object& score = look::Slab(hud, "ScorePlate", "Kit_Plate", {66, 450}, {184, 80}).object();
  look::Icon(score, "Ball", "Football icon", {-50, 1}, 60);
  game.ScoreLabel = look::Text(score, "ScoreLabel", "0", {30, 2}, 48, {96, 60});

  game.ResultLabel = look::Title(hud, "ResultLabel", "", {0, 290}, 96);
  game.CountDownLabel = look::Title(hud, "CountDownLabel", "", {0, 290}, 140);
  game.CloseButton = look::CloseButton(hud, "CloseButton", {234, 450});
  hud.Add<BackKeyButtonHandler>(game.CloseButton);
  game.LaunchButton = look::RoundButton(hud, "LaunchButton", "Football icon", {0, -356}, 140, look::Tone::Yellow);
  look::Breathe(game.LaunchButton->icon->object());

  // The whole card of winnings is the button.
  game.GameOverButton = look::Hotspot(hud, "GameOverButton", {0, -372}, {420, 200});
  Object& card = look::Slab(game.GameOverButton->object(), "Card", "Kit_Panel", {}, {420, 180}).object();
  look::PopIn(card);
  look::Sunburst(card, "Rays", {-120, 4}, 220);
  look::Icon(card, "Coins", "Reward_CoinStack", {-120, 4}, 116);
  game.CoinLabel = look::Text(card, "CoinLabel", "0", {4, 4}, 76, {124, 100});
  look::Icon(look::Icon(card, "Done", "Kit_KnobGreen", {128, 2}, 104).object(), "Tick", "Kit_Tick", {0, 2}, 62);
}

}  // namespace

Object& MakeFootball(Object& parent) {
  Object& ball = parent.AddChild("Football");
  ball.Add<engine::SphereCollider>(kBallRadius);
  ball.Add<Football>();
  Object& facing = ball.AddChild("Facing");
  facing.Add<FaceCamera>();
  Object& skin = look::Icon(facing.AddChild("Upright"), "Skin", "BallGame_Ball", {}, 2.2f * kBallRadius).object();
  auto& spin = skin.Add<engine::TweenRotation>(Vec3(0), Vec3(0, 0, 360), 1.4f);
  spin.style = engine::Tweener::Style::Loop;
  spin.ignore_time_scale = false;
  return ball;
}

ThrowSimulation& BuildBallGame(Object& world, Object& ui) {
  Object& pitch = look::Group(world, "FootballGame", look::depth::kFrontProps);
  pitch.Hide();
  auto& game = pitch.Add<ThrowSimulation>();
  BuildPitch(game);
  BuildDisplay(game, ui);
  return game;
}

}  // namespace tollimo
