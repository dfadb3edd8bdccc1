#include "rooms/trays/tray_button.h"

#include "engine/ui/button.h"
#include "framework/util/display.h"

namespace tollimo {

void TrayButton::OnCreate() { object().Get<engine::Button>()->OnClick.Add(this, &TrayButton::HandleItemClicked); }

void TrayButton::ShowPicture(const std::string& picture, engine::Color color, float scale, float rotation) {
  engine::Button& button = *object().Get<engine::Button>();
  button.SetNormalPicture(picture);
  Util::SetButtonColor(button, color);
  Util::SetSpriteWithScale(*ItemSprite, picture, scale);
  ItemSprite->object().angles.z = rotation;
}

}  // namespace tollimo
