/*
 * Builds the share popup and puts the widgets into the handles of the SharePanelScript on the
 * frame's root, which works with them from then on.
 */
#include "services/facebook/facebook_connect_script.h"
#include "services/sharing/share_panel_script.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"

namespace tollimo {

SharePanelScript& BuildSharePanel(engine::Object& parent) {
  constexpr engine::Vec2 kButton{0, -205}, kButtonSize{290, 88};
  const auto frame = look::PopupFrame(parent, "SharePanel", {480, 590}, "Free Gift", look::depth::kPopups);
  auto& panel = frame.root.Add<SharePanelScript>();

  engine::Object& prize = look::Group(frame.panel, "Prize", 0, {0, 90});
  look::Sunburst(prize, "Rays", {}, 330);
  // The portrait and the battery share one spot and size, since ShowSharePanel turns on just the
  // one that fits the reward.
  panel.AvatarSprite = look::Icon(prize, "AvatarSprite", "Portrait_Everyday", {}, 240);
  panel.GoldenBattery = look::Icon(prize, "GoldenBattery", "GoldenBattery", {}, 240).object();
  look::Breathe(*panel.GoldenBattery);
  panel.MessageLabel = look::Text(frame.panel, "MessageLabel", "", {0, -105}, 32, {400, 84});

  panel.FacebookConnectObject = BuildFacebookConnect(frame.panel, FacebookButtons::Share, kButton, kButtonSize);
  // It has the place and size of the Facebook button. OnShow hides it, and HandleShareCompleted
  // brings it up after a successful share.
  panel.AwesomeButton = look::IconTextButton(frame.panel, "AwesomeButton", "Ui_Star", "Awesome!", kButton,
                                             look::Tone::Green, kButtonSize);
  panel.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(panel.CloseButton);
  return panel;
}

}  // namespace tollimo
