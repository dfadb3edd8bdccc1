/*
 * Lays out the gift panel in a popup frame and hands its parts to the script. The connect button
 * and the one that says "Awesome!" share one place and size, and the script's OnShow keeps the
 * second hidden until a connection succeeds.
 */
#include "services/facebook/facebook_connect_script.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/free_gift/free_gift_panel_script.h"
#include "ui/look/look.h"

namespace tollimo {

FreeGiftPanelScript& BuildFreeGiftPanel(engine::Object& parent) {
  constexpr engine::Vec2 kButtonPlace{0, -246}, kButtonSize{400, 88};
  const auto frame =
      look::PopupFrame(parent, "FreeGiftPanel", {480, 680}, "Free Gift", look::depth::kPopups, look::Tone::Red);
  auto& panel = frame.root.Add<FreeGiftPanelScript>();
  look::Sunburst(frame.panel, "Rays", {0, 90}, 420);
  // This picture and the message below are what the player sees when there is no outfit to offer,
  // as OnShow replaces them only when it finds one.
  panel.AvatarSprite = look::Icon(frame.panel, "AvatarSprite", "tollimo_2d", {0, 90}, 370);
  look::Breathe(look::Icon(frame.panel, "Gift", "Ui_Gift", {140, -30}, 110).object());
  panel.MessageLabel = look::Text(frame.panel, "MessageLabel", "A gift for you", {0, -146}, 32, {410, 84});

  panel.FacebookConnectObject = BuildFacebookConnect(frame.panel, FacebookButtons::Connect, kButtonPlace, kButtonSize);
  panel.AwesomeButton =
      look::TextButton(frame.panel, "AwesomeButton", "Awesome!", kButtonPlace, look::Tone::Green, kButtonSize);
  panel.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  // The handler is given the close button, so that must be made first.
  frame.root.Add<BackKeyButtonHandler>(panel.CloseButton);
  return panel;
}

}  // namespace tollimo
