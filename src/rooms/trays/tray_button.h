#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class Atlas;
class Sprite;
}  // namespace engine

namespace tollimo {

class AssetManager;

/// The base of the buttons on a tray. Its object is a button.
class TrayButton : public engine::Component {
 public:
  engine::Handle<engine::Sprite> ItemSprite;
  /// Drawn over the picture, and never tinted. May be absent.
  engine::Handle<engine::Sprite> OverlaySprite;

  virtual void HandleItemClicked() = 0;

 protected:
  void OnCreate() override;
  /// The picture of one of the registry's atlases, at its natural size times `scale`.
  void ShowPicture(engine::Atlas AssetManager::*atlas, const std::string& picture, engine::Color color, float scale,
                   float rotation);
};

}  // namespace tollimo
