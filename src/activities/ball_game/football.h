#pragma once

#include "engine/scene/object.h"

namespace engine {
class Collider;
}

namespace tollimo {

class ThrowSimulation;

/// The ball. It tells the game that threw it when it passes one of the three planes of the pitch.
class Football final : public engine::Component {
 public:
  /// Empty for a ball that reports to nobody.
  engine::Handle<ThrowSimulation> game;

  /// It has been fetched back from the child's plane since Tollimo last played it.
  bool isCollided = false;
  /// Tollimo has not played it yet, so it is on its way out through the child's plane.
  bool isLoadedFirstTime = true;
  /// Tollimo has begun his move for this approach.
  bool isAnimDone = false;

  void HighLightBall(bool value, engine::Color color);
  /// Forgets a rally that was broken off.
  void Renew();

 private:
  void OnCreate() override;
  void Entered(engine::Collider& volume);
};

/// The template of a ball, with its collider and its spin.
engine::Object& MakeFootball(engine::Object& parent);

}  // namespace tollimo
