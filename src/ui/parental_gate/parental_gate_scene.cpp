/*
 * Lays out the gate and hands its parts to the ParentalGateControl on the frame's root, with a
 * DigitButton on each key to carry the value that a tap enters.
 */
#include "ui/look/look.h"
#include "ui/parental_gate/parental_gate_control.h"

namespace tollimo {

ParentalGateControl& BuildParentalGate(engine::Object& parent) {
  const auto frame =
      look::PopupFrame(parent, "ParentalGate", {480, 720}, "Grown-ups only", look::depth::kGate, look::Tone::Purple);
  auto& gate = frame.root.Add<ParentalGateControl>();
  gate.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);

  look::Text(frame.panel, "Instruction", "To continue, tap the answer", {0, 272}, 26, {400, 40});
  auto& slate = look::Slab(frame.panel, "Slate", "Kit_Well", {0, 190}, {390, 104}).object();
  look::Icon(slate, "Lock", "Ui_Lock", {-148, 0}, 70);
  // One label serves both, so DigitTapped and CheckAnswer write to the same place.
  gate.task = gate.ProbLabel = look::Text(slate, "ProbLabel", "5 + 3 = ?", {36, -2}, 54, {290, 80});

  // As on a telephone, with the 0 alone in the last row.
  for (int digit = 0; digit <= 9; ++digit) {
    const int place = digit == 0 ? 10 : digit - 1;
    const std::string text = std::to_string(digit);
    // Three columns around x = 0, in rows 108 apart: the 5 has place 4 and lands at (0, -36), and
    // the 0 has place 10 and lands at (0, -252).
    const engine::Vec2 at(130 * (place % 3 - 1), 72 - 108 * (place / 3));
    auto& key = look::TextButton(frame.panel, "Digit" + text, text, at, look::Tone::Blue, {118, 100});
    key.label->font_size = 50;
    key.object().Add<DigitButton>(digit);
    gate.DigitButtonList.emplace_back(key);
  }
  return gate;
}

}  // namespace tollimo
