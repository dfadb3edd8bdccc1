/*
 * Wires a tap to the handler that the subclass supplies, and gives the button its picture, tint,
 * size and turn.
 */
#include "rooms/trays/tray_button.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/util/display.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

void TrayButton::OnCreate() { object().Get<engine::Button>()->OnClick.Add(this, &TrayButton::HandleItemClicked); }

void TrayButton::ShowPicture(engine::Atlas AssetManager::*atlas, const std::string& picture, engine::Color color,
                             float scale, float rotation) {
  engine::Button& button = *object().Get<engine::Button>();
  button.SetNormalPicture(picture);
  Util::SetButtonColor(button, color);
  // With no picture the sprite keeps what it showed before, but the turn below still applies.
  if (!picture.empty()) {
    ShowFrom(atlas, *ItemSprite, picture);
    ItemSprite->SizeToPicture();
    // A scale of 0 leaves the object's present scale alone.
    if (scale != 0) ItemSprite->object().scale = {scale, scale, ItemSprite->object().scale.z};
  }
  ItemSprite->object().angles.z = rotation;
}

}  // namespace tollimo
