#pragma once

#include "engine/scene/object.h"

namespace tollimo {

class ThrowSimulation;

/// A room that does nothing but frame the ball game. The house needs none, since the games popup starts the game.
class GameRoomScene final : public engine::Component {
 public:
  engine::Handle<ThrowSimulation> FootballGame;

  void CloseButtonTapped();
  void HandleClose();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
};

}  // namespace tollimo
