/*
 * Draws the piano and, in the same pass, lays out the rectangles that touches are tested against.
 * HeaderGui runs first, because its sliders set the scroll and zoom from which KeysGui places the
 * keys.
 */
#include "activities/touch_piano/piano_touch_script.h"

namespace tollimo {

using engine::GuiRect;

void PianoTouchScript::OnGui() {
  // It may be drawn before it has started.
  if (keys == 0) return;
  HeaderGui();
  KeysGui();
}

void PianoTouchScript::HeaderGui() {
  RectHead = {0, static_cast<float>(movedowntopbar), W, static_cast<float>(yOffset)};
  DrawTexture(RectHead, Header);

  const int quarter = yOffset / 4, middle = movedowntopbar + yOffset / 2;
  // On an upright screen the buttons fill the width, so the sliders go below them.
  const auto margin = static_cast<float>(quarter), sliderY = static_cast<float>(middle + quarter + 4);
  // At zoom 10 the keyboard is 5.2 screens wide, so the scroll ends at 4.2 screens, with the last
  // key at the right edge.
  hSliderValue = HorizontalSlider({margin, sliderY, W / 5, 40}, hSliderValue, 0, W * kWhiteKeys / keys - W, style);
  keys = vSliderValue = HorizontalSlider({W - margin - W / 5, sliderY, W / 5, 40}, vSliderValue, 5, 20, style);

  const auto side = static_cast<float>(yOffset / 2);
  // Buttons are two quarters wide and start three quarters apart: with a yOffset of 160 they begin
  // 220 and 100 left of the centre, and 20 and 140 right of it.
  const auto square = [&](int quartersLeft) {
    const float x = W / 2 - static_cast<float>(quartersLeft * quarter + yOffset / 8);
    return GuiRect{x, static_cast<float>(middle - quarter), side, side};
  };
  if (PictureButton(square(2), inst1 ? Inst1Button_1 : Inst1Button_2)) ChooseInstrument(1);
  if (PictureButton(square(-1), inst2 ? Inst2Button_1 : Inst2Button_2)) ChooseInstrument(2);
  if (PictureButton(square(-4), inst3 ? Inst3Button_1 : Inst3Button_2)) ChooseInstrument(3);
  if (!hidesustain && PictureButton(square(5), sustain ? SustainButton_1 : SustainButton_2)) sustain = !sustain;
}

void PianoTouchScript::KeysGui() {
  const float w = W / keys, top = static_cast<float>(yOffset + movedowntopbar);
  // With H 800, yOffset 200 and a shift of 40, the upper half starts at 240 and is 380 high, and
  // the lower starts at 620, so the two meet.
  const float half = H / 2 - static_cast<float>(movedowntopbar / 2);
  const float lowerTop = static_cast<float>(yOffset + movedowntopbar / 2) + H / 2;
  for (int key = 0; key < kWhiteKeys; ++key) {
    const float x = static_cast<float>(key) * w - hSliderValue;
    Rects[key] = {x, top, w, H - static_cast<float>(movedowntopbar)};
    playRects[key] = {x, lowerTop, w, half};
    topRects[key] = {values2[key] * w - hSliderValue, top, key == kWhiteKeys - 1 ? w : w / 2, half};
    DrawTexture(Rects[key], playedSound[key] ? WhiteKeyDown : WhiteKey);
  }
  // Drawn after the white keys so as to lie over them. Each starts half a key width into its left
  // neighbour.
  for (int key = kWhiteKeys; key < kKeys; ++key) {
    playRects[key] = {w / 2 + static_cast<float>(values1[key - kWhiteKeys]) * w - hSliderValue, top, w, half};
    DrawTexture(playRects[key], playedSound[key] ? BlackKeyDown : BlackKey);
  }
}

}  // namespace tollimo
