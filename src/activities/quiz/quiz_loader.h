#pragma once

#include "rooms/trays/tray_strip.h"

namespace tollimo {

/// The Republic Day quiz: a tray of pictures for each question. A right answer leads to the next question, and a wrong
/// one to another try. There is no score.
class QuizLoader final : public TrayStrip {
 public:
  /// In the order of the questions. Made at the first opening.
  std::vector<engine::Handle<Tray>> TrayList;

  /// Shows the quiz, at its first question.
  void PopulateTrays();
  void AddTray(const Tray::Items& options, const std::string& question, TrayItemType tType);
  /// After the last question it ends the quiz.
  void LoadNextQuestion();
  void RightArrowTapped();
  void DoneButtonTapped();
  void DragFinished() override;

 private:
  void OnCreate() override;
  void OnShow() override;

  void HandleAnswer(bool isRight);
};

}  // namespace tollimo
