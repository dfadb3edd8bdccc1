#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace tollimo {

/// One key of the gate's keypad.
class DigitButton final : public engine::Component {
 public:
  int Digit;

  explicit DigitButton(int digit) : Digit(digit) {}
};

/// The sum that a grown-up must answer before anything that a young child should not reach alone. There is one try:
/// a right answer, or any two digits, closes it and reports.
class ParentalGateControl final : public engine::Component {
 public:
  using Callback = std::function<void(bool passed)>;

  engine::Handle<engine::Label> ProbLabel;
  std::vector<engine::Handle<engine::Button>> DigitButtonList;
  engine::Handle<engine::Button> CloseButton;
  /// Where CheckAnswer writes the problem.
  engine::Handle<engine::Label> task;

  /// With a new problem. Without a callback, the one from before stays.
  void Show(Callback on_answer = {});
  void SetCallback(Callback on_answer);
  void DigitTapped(engine::Object& key);
  /// Enters the digit that a label shows.
  void CheckAnswer(const engine::Label& digit);
  /// Reports nothing.
  void CloseButtonTapped() { Close(); }
  void Close() { Hide(); }
  void InvokeCallback(bool passed);

  const std::string& CorrectAnswer() const { return correctAnswer; }

 protected:
  void OnCreate() override;

 private:
  void GenerateProblem();
  void Enter(const std::string& digit, engine::Label& display);

  int firstDigit = 5, secondDigit = 3;
  std::string correctAnswer = "8", enteredAnswer, dispAnswer, taskDescription = "5 + 3 = ?";
  Callback callback;
};

/// The gate, hidden, as "ParentalGate". Its keys are "Digit0" to "Digit9".
ParentalGateControl& BuildParentalGate(engine::Object& parent);

}  // namespace tollimo
