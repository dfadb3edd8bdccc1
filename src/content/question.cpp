/*
 * Builds a question's options when they are first asked for, and finds the right one among them.
 */
#include "content/question.h"

namespace tollimo {

Models<QuestionOption> Question::Options() {
  if (!_Options)
    _Options = GetModelListFromArray(QuestionJSONFields::Options, ChildOf<QuestionOption>(weak_from_this()));
  // Without a list to keep, the caller gets an empty one.
  return _Options.value_or(Models<QuestionOption>{});
}

std::shared_ptr<QuestionOption> Question::CorrectAnswer() {
  return Util::FirstOrDefault(Options(), &QuestionOption::IsAnswer);
}

}  // namespace tollimo
