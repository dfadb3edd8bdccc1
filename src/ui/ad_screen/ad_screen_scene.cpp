/*
 * Lays out one simulated ad and returns the parts that AdScreen drives: the bar, the countdown and
 * the skip button. A rewarded video differs from the other kind in its title and its rocking card.
 */
#include "engine/tween/tween.h"
#include "ui/ad_screen/ad_screen.h"
#include "ui/look/look.h"

namespace tollimo {

using engine::Object;

AdView BuildAdView(Object& parent, AdScreen::Kind kind) {
  // Behind the device's dialogs.
  Object& root = look::Group(parent, "AdScreen", -100);
  look::Veil(root, engine::Color::Hex(0x241650));
  look::Sunburst(root, "Rays", {0, 40}, 900).object().alpha = 0.2f;

  const bool video = kind == AdScreen::Kind::RewardedVideo;
  look::Title(root, "AdTitle", video ? "Simulated video ad" : "Simulated ad", {0, 296}, 40, {520, 60});
  Object& card = look::Icon(root, "AdCard", "AdCard", {0, 40}, 520).object();
  look::PopIn(card);
  if (video) {
    // The card starts at -1.5 degrees and swings to 1.5 and back, so it rocks evenly about
    // upright. It ignores the time scale, just as AdScreen counts its seconds in real time.
    card.angles.z = -1.5f;
    engine::Tween::To(card, 1.25f).Angles({0, 0, 1.5f}).Eased(engine::Ease::InOut).PingPong().IgnoreTimeScale();
  }

  auto& progress = look::Bar(root, "Progress", {-46, -224}, {410, 44}, look::Tone::Green);
  Object& clock = look::Icon(root, "Clock", "Kit_KnobYellow", {214, -224}, 92).object();
  auto& countdown = look::Text(clock, "Countdown", "", {0, 2}, 44);
  look::Text(root, "AdNote", "A real ad would play here.\nThis one advertises nothing.", {0, -340}, 24, {500, 80})
      .SetColor(look::kCream);

  // Far from where the buttons that start an ad lie, so that a double tap does not skip it.
  auto& skip = look::IconTextButton(root, "SkipAdButton", "Ui_Skip", "Skip", {180, 446}, look::Tone::Cream, {176, 76});
  // These are references into the tree under root, so the view must not be used once root is
  // destroyed.
  return {root, progress, countdown, skip};
}

}  // namespace tollimo
