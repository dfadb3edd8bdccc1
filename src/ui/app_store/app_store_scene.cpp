/*
 * Builds the request for a rating and the notice of a new version. Both stand on a raised frame,
 * and both give the button that dismisses them to a BackKeyButtonHandler.
 */
#include <cstdlib>

#include "services/pictures/image_downloader.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/app_store/force_update_popup.h"
#include "ui/app_store/rate_us_popup_script.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

/// Raised a little, to leave the corner to the figure that stands beside it.
look::Popup RaisedFrame(engine::Object& parent, const std::string& name, float height, const std::string& header) {
  const auto frame = look::PopupFrame(parent, name, {480, height}, header, look::depth::kPopups + 50);
  // Keeps the lower edge at -250 for any height: a panel of 560 is centred at 30 and one of 620 at
  // 60, so a taller one grows upwards.
  frame.panel.position.y = height / 2 - 250;
  return frame;
}

}  // namespace

RateUsPopupScript& BuildRateUsPopup(engine::Object& parent) {
  const auto frame = RaisedFrame(parent, "RateUsPopup", 560, "Rate Us");
  auto& popup = frame.root.Add<RateUsPopupScript>();
  engine::Object& stars = look::Group(frame.panel, "Stars", 0, {0, 160});
  look::Breathe(stars);
  // From the outer pair to the middle, so the largest star is added last.
  for (const int place : {-2, 2, -1, 1, 0}) {
    // The stars form an arch that falls, shrinks and leans outwards to both sides. Place 2 gives
    // (160, -32), size 72 and an angle of -20; place 0 gives (0, 0), size 100 and no lean.
    const engine::Vec2 at(place * 80, place * place * -8);
    look::Icon(stars, "Star", "Ui_Star", at, static_cast<float>(100 - 14 * std::abs(place))).object().angles.z =
        at.x / -8;
  }
  look::Text(frame.panel, "Message", "Do you like playing with Tollimo? Please tell other families!", {0, 36}, 29,
             {390, 120});
  popup.RateButton =
      look::IconTextButton(frame.panel, "RateButton", "Ui_Star", "Rate now", {0, -88}, look::Tone::Green, {300, 90});
  popup.NotNowButton =
      look::TextButton(frame.panel, "NotNowButton", "Not now", {0, -192}, look::Tone::Cream, {220, 76});
  frame.root.Add<BackKeyButtonHandler>(popup.NotNowButton);
  return popup;
}

ForceUpdatePopup& BuildForceUpdatePopup(engine::Object& parent) {
  const auto frame = RaisedFrame(parent, "ForceUpdatePanel", 620, "New Version");
  auto& popup = frame.root.Add<ForceUpdatePopup>();
  auto& picture = look::Icon(frame.panel, "Picture", "Ui_Download", {0, 140}, 150);
  // A box 200 high around 140 ends at 40, just above the description, whose top is at 29.
  picture.fit = engine::Vec2(380, 200);
  // It has to be on the root, because ForceUpdatePopup::Show looks for it on its own object.
  frame.root.Add<ImageDownloader>().ImageTexture = picture;
  // This text stays if Show gets an empty description.
  popup.DescriptionLabel =
      look::Text(frame.panel, "DescriptionLabel", "A new version is ready.", {0, -56}, 28, {400, 170});
  popup.OkButton = look::TextButton(frame.panel, "OkButton", "Update", {0, -214}, look::Tone::Green, {260, 90});
  popup.ButtonLabel = popup.OkButton->label;
  popup.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(popup.CloseButton);
  return popup;
}

}  // namespace tollimo
