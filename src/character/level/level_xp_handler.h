#pragma once

#include <memory>
#include <string>

#include "framework/messaging/message_bus.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

namespace tollimo {

class LevelProgressBarScript;

/// Adds the experience that the meters announce, and grants what a new level brings. It also keeps the player's name,
/// level and picture on the heads-up display.
class LevelXPHandler final : public MessageHandler {
 public:
  /// The object of the level bar's slider.
  engine::Handle<engine::Object> m_slider;
  engine::Handle<engine::Label> m_levellbl, m_rewardlbl, PlayerName;
  engine::Handle<LevelProgressBarScript> LevelProgressBar;
  /// Carries a Sprite. It is shown while the player is logged in to Facebook.
  engine::Handle<engine::Object> PlayerFBAvatar;
  std::string AvatarURL;
  std::shared_ptr<engine::Texture> PlayerFBTexture;

  /// Experience arrives through the broker, so the bus has nothing for it.
  void HandleMessage(GameMessage) override {}
  void UpdateXP(int xp);
  void UpdateProgressBar();
  void Refresh();
  void UpdateFacebookPicture(const std::string& avatarURL);
  void OnImageLoaded(std::shared_ptr<engine::Texture> texture);
  void HandleLevelUpAnimationDone();
  void SendLevelUpMessage();
  /// Tints the bar from red when it is empty to white when it is full.
  void SliderTweenFinished();

 private:
  void OnStart() override;
  void ShowName();
  void ShowLevel();
};

/// Opens the level-up panel on LEVEL_UPGRADE_POPUP_OPEN.
class LevelUpgradeHandler final : public MessageHandler {
 public:
  engine::Handle<engine::Object> LevelUpPanel;

  void HandleMessage(GameMessage message) override;
};

}  // namespace tollimo
