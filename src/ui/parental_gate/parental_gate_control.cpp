/*
 * Runs one round of the gate at a time. Show makes a sum and opens the gate, each key tap goes
 * through DigitTapped to Enter, and Enter closes the gate and reports once the answer is settled.
 * The callback is kept between rounds, while the problem and the typed digits start anew.
 */
#include "ui/parental_gate/parental_gate_control.h"

#include <fmt/format.h>

#include "engine/render/label.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"

namespace tollimo {

void ParentalGateControl::OnCreate() {
  // This goes over the list once, so the keys must be in it before OnCreate runs.
  for (const auto& key : DigitButtonList) key->OnClick.Add(this, &ParentalGateControl::DigitTapped);
  CloseButton->OnClick.Add(this, &ParentalGateControl::CloseButtonTapped);
}

void ParentalGateControl::Show(Callback on_answer) {
  GenerateProblem();
  enteredAnswer.clear();
  dispAnswer.clear();
  SetActive(true);
  SetCallback(std::move(on_answer));
}

void ParentalGateControl::SetCallback(Callback on_answer) {
  if (on_answer) callback = std::move(on_answer);
}

void ParentalGateControl::GenerateProblem() {
  firstDigit = engine::Random::Range(1, 10);
  secondDigit = engine::Random::Range(1, 10);
  correctAnswer = std::to_string(firstDigit + secondDigit);
  taskDescription = fmt::format("{} + {} = ?", firstDigit, secondDigit);
  ProbLabel->SetText(taskDescription);
}

void ParentalGateControl::DigitTapped(engine::Object& key) {
  Enter(std::to_string(key.Get<DigitButton>()->Digit), *ProbLabel);
}

void ParentalGateControl::CheckAnswer(const engine::Label& digit) { Enter(digit.Text(), *task); }

void ParentalGateControl::Enter(const std::string& digit, engine::Label& display) {
  enteredAnswer += digit;
  // The whole answer is compared. For 12, a first 1 does not match yet and waits for a second
  // digit. For 7, a 7 passes at once, while a 1 waits and then fails with the next digit.
  const bool has_room = enteredAnswer.size() < 2, passed = enteredAnswer == correctAnswer;
  if (has_room) dispAnswer = enteredAnswer + "_";
  taskDescription = fmt::format("{} + {} = {}", firstDigit, secondDigit, dispAnswer);
  display.SetText(taskDescription);
  if (has_room && !passed) return;
  // Closed before it reports, since PopupManager::ShowParentGate ignores a request while the gate
  // is active, and the callback may make one.
  Close();
  InvokeCallback(passed);
}

void ParentalGateControl::InvokeCallback(bool passed) {
  // A copy, since it may show the gate again with another.
  if (const Callback answer = callback) answer(passed);
}

}  // namespace tollimo
