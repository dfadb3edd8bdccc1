/*
 * Builds the object trees of three popups and fills in the handles that their scripts work with.
 * The small helpers above the builders give them the same close button, battery and video button.
 * A script is added to the frame's root before its parts are made, and the parts are then assigned
 * to it. Those handles have to be set before the script's OnCreate runs, since it connects the
 * buttons through them.
 */
#include "engine/tween/tweeners.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"
#include "ui/video_popup/custom_video_popup.h"
#include "ui/video_popup/less_coin_popup.h"
#include "ui/video_popup/low_energy_popup_script.h"

namespace tollimo {
namespace {

using engine::Object;
using look::Tone;

// Used for both the price that is charged and the number on the button, so the two cannot drift
// apart.
constexpr int kLadoosForRefill = 5;

engine::Button& AddCloseButton(const look::Popup& frame) {
  auto& button = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  // The back key is tied to this same button, so both ways of leaving run the same handlers.
  frame.root.Add<BackKeyButtonHandler>(button);
  return button;
}

/// Returns its filling strip.
engine::Sprite& AddBattery(Object& battery) {
  look::Icon(battery, "Shell", "Ui_Battery", {}, 252);
  auto& bar = look::Slab(battery, "BarSprite", "Kit_BarGreen", {-9, 0}, {76, 30});
  // The strip is laid out at 76 by 30 and enlarged to 190 by 75.
  bar.object().SetScale(2.5f);
  look::Icon(battery, "Bolt", "Ui_Energy", {-9, 0}, 132);
  return bar;
}

void AddRefillButtons(const look::Popup& frame, VideoRefillPopup& popup, engine::Vec2 videoAt) {
  // Fills the handles of the base class, which is why both refill popups can share this.
  popup.VideoAdButton =
      look::IconTextButton(frame.panel, "VideoAdButton", "Ui_Television", "Watch", videoAt, Tone::Green, {226, 92});
  popup.CloseButton = AddCloseButton(frame);
}

}  // namespace

CustomVideoPopup& BuildCustomVideoPopup(Object& parent) {
  const auto frame = look::PopupFrame(parent, "VideoPopup", {490, 610}, "", look::depth::kAlerts - 50, Tone::Purple);
  auto& popup = frame.root.Add<CustomVideoPopup>();
  // The frame is made with an empty heading; Show writes the text into it.
  popup.title = frame.header;

  Object& battery = frame.panel.AddChild("BatterySlider", {6, 166});
  popup.BatterySlider = battery;
  popup.BarSprite = AddBattery(battery);
  // The slider is built on the strip, so the battery's pictures have to come first.
  battery.Add<engine::Slider>(*popup.BarSprite);
  // It must sit beside the slider on this object, where the script looks up both of them.
  battery.Add<engine::TweenSlider>(0.f, 1.f, 1.1f, engine::Ease::InOut);

  // The whole television is the button.
  popup.PlayButton = look::PictureButton(frame.panel, "PlayButton", "Ui_TvSet", {0, -92}, 374);
  popup.TVSprite = look::Icon(popup.PlayButton->object(), "TVSprite", "Ui_TvPicture", {-28.6f, -17.6f}, 246.4f);
  // The same offset as the picture's puts the icon in the middle of the screen, not of the whole
  // set.
  popup.PlayIcon = popup.PlayButton->object().AddChild("PlayIcon", {-28.6f, -17.6f});
  look::PopIn(*popup.PlayIcon);
  Object& knob = look::Icon(*popup.PlayIcon, "Knob", "Kit_KnobCream", {}, 140).object();
  look::Icon(knob, "Arrow", "Ui_Play", {2, 2}, 84);
  look::Breathe(knob);

  popup.CloseButton = AddCloseButton(frame);
  return popup;
}

LowEnergyPopupScript& BuildLowEnergyPopup(Object& parent) {
  const auto frame = look::PopupFrame(parent, "LowEnergyPopup", {520, 440}, "Out of Energy");
  auto& popup = frame.root.Add<LowEnergyPopupScript>();
  // The strip is not kept, as this battery has no slider to move it.
  AddBattery(frame.panel.AddChild("Battery", {6, 55}));
  AddRefillButtons(frame, popup, {118, -120});

  popup.RequiredLadoos = kLadoosForRefill;
  popup.LadooButton = look::IconTextButton(frame.panel, "LadooButton", "Laddoo", std::to_string(kLadoosForRefill),
                                           {-118, -120}, Tone::Blue, {226, 92});
  popup.LaddooCountLabel = popup.LadooButton->label;

  Object& tests = frame.panel.AddChild("TestButtons", {0, -280});
  const auto testButton = [&](const std::string& network, float x) -> engine::Button& {
    // Buttons 170 wide at steps of 180 leave gaps of 10 between them.
    return look::TextButton(tests, network + "AdButton", network, {x, 0}, Tone::Cream, {170, 72});
  };
  popup.PokktAdButton = testButton("Pokkt", -180);
  popup.SeventyNineAdButton = testButton("SeventyNine", 0);
  popup.VMAXAdButton = testButton("VMAX", 180);
  // Hiding the parent keeps the whole row out of sight.
  tests.Hide();
  return popup;
}

LessCoinPopup& BuildLessCoinPopup(Object& parent) {
  const auto frame = look::PopupFrame(parent, "LessCoinPopupPanel", {480, 560});
  auto& popup = frame.root.Add<LessCoinPopup>();
  look::Icon(frame.panel, "Picture", "Card_Video", {0, 120}, 230);
  // Empty for now, since the number of missing coins is known only when the popup shows.
  popup.MsgLabel = look::Text(frame.panel, "MsgLabel", "", {0, -62}, 32, {410, 100});
  AddRefillButtons(frame, popup, {0, -182});
  return popup;
}

}  // namespace tollimo
