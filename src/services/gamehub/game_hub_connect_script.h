#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class AchievementConnectScript;

/// The settings screen's button that signs in to the game services and out again. The screen is behind the parental
/// gate, so it asks for none.
class GameHUBConnectScript final : public engine::Component {
 public:
  engine::Handle<engine::Button> ConnectButton;
  engine::Handle<engine::Sprite> ConnectIcon;
  std::function<void(bool)> OnGameHubConnected;
  engine::Handle<AchievementConnectScript> AchievementPanel;

  void ConnectButtonTapped();

 private:
  void OnCreate() override;
  void OnShow() override { UpdateGameCenterButtonInSettings(); }

  engine::Handle<engine::Label> ButtonLabel() const;
  void UpdateGameCenterButtonInSettings();
  void HandleGCOnLogin(bool success, const std::string& error);
  void HandleGCOnLogout() { UpdateGameCenterButtonInSettings(); }
};

/// As "GameHub": a row of that size with the "HubButton" and, at its right end, the round "AchievementsButton".
GameHUBConnectScript& BuildGameHubButtons(engine::Object& parent, engine::Vec2 at, engine::Vec2 size = {340, 80});

}  // namespace tollimo
