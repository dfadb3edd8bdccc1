/*
 * Turns the ball's contacts with the named planes into calls on the game: first Tollimo's move,
 * then his kick back, then the reset. The flags tell a pass on the way out from one on the way
 * home.
 */
#include "activities/ball_game/football.h"

#include "activities/ball_game/throw_simulation.h"
#include "engine/physics/collider.h"

namespace tollimo {

void Football::OnCreate() { object().Get<engine::Collider>()->OnTriggerEnter.Add(this, &Football::Entered); }

void Football::HighLightBall(bool value, engine::Color /*color*/) {
  // On its way home the ball crosses "AnimPlane" with isAnimDone still set; the highlight nearer
  // the child clears it for the next approach.
  if (value) isAnimDone = false;
}

void Football::Renew() {
  isCollided = isAnimDone = false;
  isLoadedFirstTime = true;
}

void Football::Entered(engine::Collider& volume) {
  if (!game) return;
  const std::string& plane = volume.object().name;
  if (plane == "HitPlane") {
    isCollided = false;
    game->DefendBall();
    isLoadedFirstTime = false;
  } else if (plane == "AnimPlane" && !isAnimDone) {
    game->PlayDefendAnimation();
    isAnimDone = true;
  } else if (plane == "PlayerPlane" && !isLoadedFirstTime && !isCollided) {
    // Stays set through the next way out, so this plane is ignored until "HitPlane" clears it.
    isCollided = true;
    isAnimDone = false;
    game->ResetBall();
  }
}

}  // namespace tollimo
