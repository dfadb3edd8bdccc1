#pragma once

#include "engine/scene/object.h"

namespace tollimo {

class ThrowSimulation;

/// The playground: a room that does nothing but frame the ball game. Showing it moves the camera back to the game's
/// view and starts a game; leaving it by any road ends the game and brings the camera home.
class GameRoomScene final : public engine::Component {
 public:
  engine::Handle<ThrowSimulation> FootballGame;

  void CloseButtonTapped();
  /// The game's close, which acts only while the room is shown.
  void HandleClose();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
};

/// The playground's room, hidden, around the house's one ball game.
GameRoomScene& BuildGameRoom(engine::Object& parent, ThrowSimulation& ballGame);

}  // namespace tollimo
