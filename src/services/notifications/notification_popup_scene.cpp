/*
 * Builds the popup's frame, icons, label and two buttons, and hands the label and buttons to the
 * script; its OnStart attaches the click handlers to those buttons, so both must be set before it
 * starts.
 */
#include "services/notifications/notification_popup_script.h"
#include "ui/look/look.h"

namespace tollimo {

NotificationPopupScript& BuildNotificationPopup(engine::Object& parent) {
  const look::Popup frame =
      look::PopupFrame(parent, "NotificationPopup", {500, 600}, "For parents", look::depth::kPopups + 500);
  engine::Object& panel = frame.panel;
  auto& popup = frame.root.Add<NotificationPopupScript>();

  look::Icon(panel, "Face", "AppIcon", {0, 176}, 116);
  look::Icon(panel, "Bell", "Ui_Bell", {-126, 172}, 80).object().angles.z = 12;
  look::Icon(panel, "Microphone", "Ui_Microphone", {126, 172}, 84).object().angles.z = -12;
  engine::Object& well = look::Slab(panel, "Well", "Kit_Well", {0, -34}, {436, 272}).object();
  // Empty until Show sets the text. At 392 by 248 it leaves margins of 22 and 12 inside the 436 by
  // 272 well.
  popup.NotificationLabel = look::Text(well, "NotificationLabel", "", {}, 25, {392, 248});
  popup.NotificationLabel->align = engine::Align::Left;

  popup.OkButton = look::IconTextButton(panel, "OkButton", "Kit_Tick", "OK", {0, -226}, look::Tone::Green, {220, 84});
  popup.NoButton = look::CloseButton(panel, "NoButton", frame.corner);
  return popup;
}

}  // namespace tollimo
