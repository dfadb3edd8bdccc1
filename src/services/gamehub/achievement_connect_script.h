#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace tollimo {

/// The button that opens the achievements view, signing in first if need be. It is enabled while the hub is signed in.
class AchievementConnectScript final : public engine::Component {
 public:
  engine::Handle<engine::Button> ConnectButton;
  engine::Handle<engine::Sprite> ConnectIcon;
  std::function<void(bool)> OnGameHubConnected;
  /// The view opens after the next successful login, whoever starts it.
  bool ShowView = false;

  void ConnectButtonTapped();
  /// Also tints everything on the button.
  void EnableConnectButton(bool value);

 private:
  void OnCreate() override;
  void OnShow() override { UpdateGameCenterButtonInSettings(); }

  void UpdateGameCenterButtonInSettings();
  void HandleGCOnLogin(bool success, const std::string& error);
  void ShowAchievementsView();
};

}  // namespace tollimo
