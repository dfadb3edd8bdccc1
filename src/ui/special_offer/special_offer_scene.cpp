/*
 * Builds the widgets of the two offer screens and fills their handles. Both start from the same
 * 500 by 760 frame and get their clock, close button and back key from AddClockAndClose. The
 * package popup has one window of pictures, while the other screen holds two layouts in the same
 * place, of which OfferTemplate::SetOffer shows the one that the offer names. Texts that depend on
 * the offer start empty and are set by the screens.
 */
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"
#include "ui/special_offer/package_offer_template.h"
#include "ui/special_offer/special_offers_ui.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;
using look::Tone;

look::Popup OfferFrame(Object& parent, const std::string& name) {
  return look::PopupFrame(parent, name, {500, 760}, "Special Offer", look::depth::kPopups, Tone::Pink);
}

void AddClockAndClose(OfferScreen& screen, const look::Popup& frame) {
  Object& clock = look::Slab(frame.panel, "Countdown", "Kit_Plate", {0, -196}, {240, 62}).object();
  screen.Countdown = clock;
  look::Icon(clock, "Clock", "Ui_Clock", {-104, 2}, 72);
  screen.TimerLabel = look::Text(clock, "TimerLabel", "", {22, -1}, 34, {166, 48});
  screen.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  // The handler is given the close button, so the button must be made first.
  frame.root.Add<BackKeyButtonHandler>(screen.CloseButton);
}

// The items mirror each other about the middle: `itemsAt` {150, -70} puts the second there and the
// first at {-150, -70}.
OfferTemplate& BuildLayout(Object& panel, const std::string& name, Vec2 itemsAt, float itemSide) {
  Object& well = look::Slab(panel, name, "Kit_Well", {0, 80}, {430, 460}).object();
  auto& layout = well.Add<OfferTemplate>();
  // The object's name is also the key that SetOffer compares with the offer's template.
  layout.TemplateName = name;
  layout.TitleLabel = look::Text(well, "TitleLabel", "", {0, 190}, 34, {390, 50});
  layout.OfferMessageLabel = look::Text(well, "OfferMessageLabel", "", {0, -180}, 26, {390, 76});
  layout.Item1Sprite = look::Icon(well, "Item1Sprite", "", {-itemsAt.x, itemsAt.y}, itemSide);
  layout.Item2Sprite = look::Icon(well, "Item2Sprite", "", itemsAt, itemSide);
  return layout;
}

}  // namespace

PackageOfferTemplate& BuildPackageOffer(Object& parent) {
  constexpr Vec2 kWindow{420, 420};
  const auto frame = OfferFrame(parent, "PackagePopup");
  auto& popup = frame.root.Add<PackageOfferTemplate>();
  popup.TitleLabel = look::Text(frame.panel, "TitleLabel", "", {0, 284}, 36, {420, 56});

  // A window onto the middle of a room's picture.
  Object& window = look::Group(frame.panel, "Window", 0, {0, 34});
  // A square about the window's own origin, from -210 to 210 on both axes.
  window.clip = engine::Rect{-kWindow / 2.f, kWindow / 2.f};
  // As wide as the window but 16/9 as high, 420 by about 747, so the clip cuts off its top and
  // bottom.
  popup.ThemeTexture = look::Slab(window, "ThemeTexture", "Bg_MysteryBox", {0, 30}, Vec2(1, 16.f / 9) * kWindow.x);
  popup.ThemeTemplate = look::Group(window, "ThemeTemplate");
  look::Sunburst(*popup.ThemeTemplate, "Rays", {}, 560).object().alpha = 0.55f;
  popup.CharacterSprite = look::Icon(window, "CharacterSprite", "", {0, 4}, 350);
  popup.Item1Sprite = look::Icon(window, "Item1Sprite", "", {-130, -110}, 130);
  popup.Item2Sprite = look::Icon(window, "Item2Sprite", "", {130, -110}, 130);
  popup.OverlayTexture = look::Slab(window, "OverlayTexture", "", {}, kWindow);
  // A child of the panel and not of the window, so it lies outside the clip: 444 a side against
  // 420 leaves a border of 12 all round.
  look::Slab(frame.panel, "WindowFrame", "Offer_Frame", window.position, kWindow + 24.f);

  popup.BuyButton = look::IconTextButton(frame.panel, "BuyButton", "Coin_icon", "", {0, -292}, Tone::Green, {260, 96});
  // Icon and label are the button's own parts, so SetItem writes currency and price onto the
  // button itself.
  popup.CurrIconSprite = popup.BuyButton->icon;
  popup.CostLabel = popup.BuyButton->label;
  AddClockAndClose(popup, frame);
  return popup;
}

SpecialOffersUI& BuildSpecialOffersUI(Object& parent) {
  const auto frame = OfferFrame(parent, "SpecialOffersUI");
  auto& screen = frame.root.Add<SpecialOffersUI>();
  screen.HeaderLabel = frame.header;
  screen.OfferTemplate3 = BuildLayout(frame.panel, "offer_character", {150, -70}, 100);
  // Only this layout gets a character; in the other the handle stays empty, and SetOffer skips it.
  screen.OfferTemplate3->CharacterSprite =
      look::Icon(screen.OfferTemplate3->object(), "CharacterSprite", "", {0, 10}, 290);
  screen.OfferTemplate5 = BuildLayout(frame.panel, "offer_theme", {95, 10}, 160);
  screen.ActionButton = look::TextButton(frame.panel, "ActionButton", "", {0, -292}, Tone::Green, {260, 96});
  screen.ActionButtonLabel = screen.ActionButton->label;
  AddClockAndClose(screen, frame);
  return screen;
}

}  // namespace tollimo
