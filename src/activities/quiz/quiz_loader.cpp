/*
 * Runs the quiz on broker messages. PopulateTrays makes a tray for each question and schedules
 * their showing. An answer then reaches HandleAnswer, which after a right one schedules
 * LoadNextQuestion, and that either centres the next tray or publishes QuizDone. Scrolling is
 * locked when a drag ends and unlocked by the next answer.
 */
#include "activities/quiz/quiz_loader.h"

#include "character/main_controller.h"
#include "content/question.h"
#include "engine/ui/scroll_view.h"
#include "framework/messaging/message_broker.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {

void QuizLoader::OnCreate() {
  TrayStrip::OnCreate();
  // Subscribed at creation rather than at each showing, so the handlers must ignore messages that
  // arrive while the quiz is hidden.
  MessageBroker::Subscribe(Messages::QuizAnswer, this, [this](const JsonObject& parameters) {
    if (ActiveInHierarchy()) HandleAnswer(parameters["isans"].AsBool());
  });
  MessageBroker::Subscribe(Messages::QuizRefresh, this, [this] {
    if (ActiveInHierarchy()) LoadNextQuestion();
  });
}

void QuizLoader::OnShow() {
  TrayStrip::OnShow();
  MainController::instance->ShowAskQuestion();
}

void QuizLoader::PopulateTrays() {
  Show();
  // A later opening reuses the trays and only enables their items again.
  if (TrayList.empty()) {
    for (const auto& question : QuestionManager::AllQuestions()) {
      const auto options = question->Options();
      AddTray({options.begin(), options.end()}, question->Text(), TrayItemType::Republic);
    }
  }
  for (const auto& tray : TrayList) tray->EnableItems(true);
  ScheduleTrays();
}

void QuizLoader::AddTray(const Tray::Items& options, const std::string& question, TrayItemType tType) {
  TrayList.emplace_back(MakeTray(options, "", question, tType));
}

void QuizLoader::DragFinished() {
  NoteCenteredTray();
  // A child who drags back to an answered question must be able to answer it again, or would be stuck there.
  if (index <= LastIndex() && !IsInvoking("LoadNextQuestion"))
    TrayList[static_cast<std::size_t>(index)]->EnableItems(true);
  scrollView->SetEnabled(false);
}

void QuizLoader::HandleAnswer(bool isRight) {
  scrollView->SetEnabled(true);
  if (isRight) {
    SoundManager::instance->PlaySound(SoundClips::GiftOpen);
    MainController::instance->ShowExcited(1);
    // The name must match the one that DragFinished asks about, or a drag during this second would
    // enable the answered tray again.
    Invoke("LoadNextQuestion", 1, &QuizLoader::LoadNextQuestion);
  } else {
    MainController::instance->ShowIncorrectAnswer();
    SoundManager::instance->PlaySound(SoundClips::Full1);
  }
}

// With a last index of 4, index 3 moves on to 4, and index 4 ends the quiz.
void QuizLoader::LoadNextQuestion() { index < LastIndex() ? RightArrowTapped() : DoneButtonTapped(); }

void QuizLoader::RightArrowTapped() {
  ++index;
  CenterOnIndex();
}

void QuizLoader::DoneButtonTapped() { MessageBroker::Publish(Messages::QuizDone); }

}  // namespace tollimo
