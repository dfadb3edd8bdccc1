/*
 * Shows the right answer's picture in a bubble once a question has stood open for three seconds.
 * AddQuizClue builds the hidden bubble, and a QuizClue on the quiz object compares the wanted
 * picture with the shown one on each late frame. A change of question, or one that takes no
 * answer, starts the wait again.
 */
#include "activities/quiz/quiz_clue.h"

#include "activities/quiz/quiz_loader.h"
#include "content/question.h"
#include "engine/time/clock.h"
#include "rooms/trays/tray_item.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

/// Long enough for a reader to answer unaided.
constexpr float kThinkingSeconds = 3;

class QuizClue final : public engine::Component {
 public:
  QuizClue(QuizLoader& quiz, engine::Sprite& picture) : _quiz(quiz), _picture(picture) {}

 private:
  /// The picture that answers the question in the middle; empty while that takes no answer.
  std::string Wanted() const {
    // There is no clue while the index lies outside the list or "ShowTrays" is still pending.
    if (_quiz->index < 0 || _quiz->index >= std::ssize(_quiz->TrayList) || _quiz->IsInvoking("ShowTrays")) return "";
    const auto& options = _quiz->TrayList[static_cast<std::size_t>(_quiz->index)]->TrayItems;
    // The first option's button speaks for the whole tray.
    if (options.empty() || !options.front()->object().Get<engine::Button>()->Enabled()) return "";
    const auto question = QuestionManager::GetQuestionById(options.front()->ItemId);
    const auto answer = question ? question->CorrectAnswer() : nullptr;
    return answer ? answer->Image() : "";
  }

  void OnLateFrame() override {
    const std::string wanted = Wanted();
    // A new question's picture differs from the shown one, so its first frame sets the wait to 0
    // and stores the picture. From the next frame on they match, and the time adds up.
    _waited = wanted.empty() || wanted != _picture->Picture() ? 0 : _waited + engine::Clock::DeltaTime();
    if (_waited == 0) _picture->SetPicture(wanted);
    _picture->object().Parent()->SetActive(_waited >= kThinkingSeconds);
  }

  engine::Handle<QuizLoader> _quiz;
  engine::Handle<engine::Sprite> _picture;
  float _waited = 0;
};

}  // namespace

void AddQuizClue(QuizLoader& quiz, engine::Vec2 at) {
  engine::Object& bubble = look::Group(quiz.object(), "Clue", 0, at - engine::Vec2(quiz.object().position));
  bubble.Hide();
  look::PopIn(bubble);
  look::Picture(bubble, "Dot", "Ui_ThoughtDot", {40, -112});
  look::Picture(bubble, "Bubble", "Ui_ThoughtBubble").object().SetScale(1.2f);
  engine::Sprite& picture = look::Icon(bubble, "CluePicture", "", {}, 112);
  look::Breathe(picture.object());
  quiz.object().Add<QuizClue>(quiz, picture);
}

}  // namespace tollimo
