/*
 * Builds the four alert panels, all made of a popup frame with a script on its root, and hands
 * each script its labels, buttons and pictures. The three with one button share AddMessage. Their
 * depths are 10 apart, with the two-button alert in front and the download panel at the back.
 */
#include "engine/tween/tweeners.h"
#include "engine/ui/anchor.h"
#include "ui/alerts/popup_script.h"
#include "ui/alerts/single_button_popup_script.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

// Both ends of the slide are the button's own place, so it moves nothing until PopupScript sets a
// start below it. PopupScript looks the tween up on the button's object and needs it there.
engine::Button& SlidingButton(Object& panel, const std::string& name, Vec2 at, look::Tone tone) {
  auto& button = look::TextButton(panel, name, "", at, tone, {204, 84});
  button.object().Add<engine::TweenPosition>(engine::Vec3(at, 0), engine::Vec3(at, 0), 0.35f, engine::Ease::BackOut);
  return button;
}

/// The text stands just above the button, and leaves the rest of the panel to the caller.
SingleButtonPopupScript& AddMessage(const look::Popup& frame, float text_height) {
  // Positions count from the panel's middle, so its lower edge is at minus half its height. In a
  // panel 380 high that is -190: the button's centre is at -100 and its top at -58, while a text
  // 190 high is centred at 50 and ends at -45, 13 above the button.
  const float bottom = -frame.panel.Get<engine::Sprite>()->size.y / 2;
  auto& popup = frame.root.Add<SingleButtonPopupScript>();
  popup.TextLabel =
      look::Text(frame.panel, "TextLabel", "", {0, bottom + 145 + text_height / 2}, 32, {410, text_height});
  popup.PositiveButton =
      look::TextButton(frame.panel, "PositiveButton", "", {0, bottom + 90}, look::Tone::Green, {250, 84});
  popup.PositiveButtonLabel = popup.PositiveButton->label;
  return popup;
}

}  // namespace

PopupScript& BuildAlertPopup(Object& parent) {
  const auto frame = look::PopupFrame(parent, "AlertPopup", {520, 420}, "", look::depth::kAlerts + 30);
  auto& alert = frame.root.Add<PopupScript>();
  alert.m_HeaderText = frame.header;
  alert.m_BodyText = look::Text(frame.panel, "BodyText", "", {0, 42}, 32, {430, 210});
  // With centres at 120 and -120 and a width of 204, the two buttons leave a gap of 36. The row of
  // -120 is kept in the slide, where LayOutButtons reads it.
  alert.m_PositiveButton = SlidingButton(frame.panel, "PositiveButton", {alert.RightX, -120}, look::Tone::Green);
  alert.m_NegativeButton = SlidingButton(frame.panel, "NegativeButton", {alert.LeftX, -120}, look::Tone::Orange);
  alert.m_PositiveButtonText = alert.m_PositiveButton->label;
  alert.m_NegativeButtonText = alert.m_NegativeButton->label;
  return alert;
}

SingleButtonPopupScript& BuildSingleButtonPopup(Object& parent) {
  // HeaderLabel stays unset here, so ShowPopup drops the header it is given.
  return AddMessage(look::PopupFrame(parent, "SingleButtonPopup", {500, 380}, "", look::depth::kAlerts + 20), 190);
}

SingleButtonPopupScript& BuildStartupPopup(Object& parent) {
  const auto frame = look::PopupFrame(parent, "StartupPopup", {500, 420}, "", look::depth::kAlerts + 10);
  auto& popup = AddMessage(frame, 210);
  popup.HeaderLabel = frame.header;
  return popup;
}

SingleButtonPopupScript& BuildDownloadPopup(Object& parent) {
  const auto frame = look::PopupFrame(parent, "DownloadPopup", {500, 540}, "", look::depth::kAlerts);
  // The text height is limited by the well above: it reaches from -125 to 25, and the well begins
  // at 35.
  auto& popup = AddMessage(frame, 150);
  popup.HeaderLabel = frame.header;
  auto& well = look::Slab(frame.panel, "Pictures", "Kit_Well", {0, 120}, {340, 170});
  popup.IconSprite = look::Icon(well.object(), "IconSprite", "Ui_Download", {}, 72);
  // ShowPopup moves the edges of this anchor to make room for an item.
  popup.IconSprite->object().Add<engine::Anchor>(well);
  popup.ItemSprite = look::Picture(well.object(), "ItemSprite", "", {50, 0});
  return popup;
}

}  // namespace tollimo
