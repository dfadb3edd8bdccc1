#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class FacebookConnectScript;
class Outfit;

/// Offers an outfit as a gift for connecting to Facebook.
class FreeGiftPanelScript final : public engine::Component {
 public:
  /// The second takes the place of the first once the player is connected.
  engine::Handle<engine::Button> CloseButton, AwesomeButton;
  engine::Handle<FacebookConnectScript> FacebookConnectObject;
  engine::Handle<engine::Sprite> AvatarSprite;
  engine::Handle<engine::Label> MessageLabel;
  /// Null when the player has every such gift.
  std::shared_ptr<Outfit> FBOutfit;

  void CloseButtonTapped();
  void HandleFacebookConnection(bool connected);

 private:
  void OnCreate() override;
  void OnShow() override;
  void GiveOutfit();
};

FreeGiftPanelScript& BuildFreeGiftPanel(engine::Object& parent);

}  // namespace tollimo
