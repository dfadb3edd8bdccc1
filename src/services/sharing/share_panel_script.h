#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class FacebookConnectScript;

enum class ShareRewardType { Character, GoldenBattery };

/// Offers a reward for sharing the game on Facebook. Granting it is the opener's work.
class SharePanelScript final : public engine::Component {
 public:
  engine::Handle<engine::Button> CloseButton, AwesomeButton;
  engine::Handle<FacebookConnectScript> FacebookConnectObject;
  engine::Handle<engine::Sprite> AvatarSprite;
  engine::Handle<engine::Object> GoldenBattery;
  engine::Handle<engine::Label> MessageLabel;

  /// The callback hears how each share ended, and nothing of a panel that is just closed.
  void ShowSharePanel(std::function<void(bool)> callback, const std::string& text, ShareRewardType rewType);
  void CloseButtonTapped();
  void HandleShareCompleted(bool isShared);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  ShareRewardType rewardType = ShareRewardType::Character;
  std::function<void(bool)> m_CallBack;
};

/// Hidden, as "SharePanel".
SharePanelScript& BuildSharePanel(engine::Object& parent);

}  // namespace tollimo
