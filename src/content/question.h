/*
 * Models the quiz: a catalogue of questions, each with its options nested in its own record under
 * "optn". The manager puts the questions in "seq" order in PostLoad. A question turns the nested
 * records into QuestionOption objects only when asked, keeps them, and gives each a weak pointer
 * back to itself. CorrectAnswer goes through the same options, so it too can be the call that
 * builds them.
 */
#pragma once

#include "content/catalogue.h"

namespace tollimo {

// Declared early because QuestionOption holds a weak_ptr to it and is itself defined first.
class Question;

namespace QuestionJSONFields {
inline constexpr char JSONFileName[] = "jsons/republicquiz";
inline constexpr char RootKey[] = "republicquiz";
inline constexpr char Id[] = "id";
inline constexpr char Text[] = "q";
inline constexpr char Sequence[] = "seq";
inline constexpr char Options[] = "optn";
}  // namespace QuestionJSONFields

namespace QuestionJSONFields::OptionFields {
inline constexpr char Text[] = "txt";
inline constexpr char Image[] = "img";
inline constexpr char IsAnswer[] = "isans";
}  // namespace QuestionJSONFields::OptionFields

class QuestionOption : public ContentModel {
 public:
  QuestionOption(std::weak_ptr<Question> question, JsonObject record)
      : ContentModel(std::move(record)), parent(std::move(question)) {}

  // Weak because the question owns its options: a shared pointer back would keep both alive for
  // good. Lock it and check for null before use.
  std::weak_ptr<Question> parent;

  std::string Text() const { return TextAt(QuestionJSONFields::OptionFields::Text); }
  std::string Image() const { return TextAt(QuestionJSONFields::OptionFields::Image); }
  bool IsAnswer() const { return GetBool(QuestionJSONFields::OptionFields::IsAnswer); }
};

/// A question of the Republic Day quiz, answered by tapping one of its pictures.
class Question : public ContentModel, public std::enable_shared_from_this<Question> {
 public:
  using ContentModel::ContentModel;

  std::string Text() const { return TextAt(QuestionJSONFields::Text); }
  int Sequence() const { return GetInt(QuestionJSONFields::Sequence); }
  /// In the order shown; empty if the record has none.
  Models<QuestionOption> Options();
  /// The first right option, or null.
  std::shared_ptr<QuestionOption> CorrectAnswer();

 private:
  // Has no value until Options() has built the list; after that, the record is not read again for
  // it.
  std::optional<Models<QuestionOption>> _Options;
};

class QuestionManager
    : public Catalogue<QuestionManager, Question, QuestionJSONFields::JSONFileName, QuestionJSONFields::RootKey> {
 public:
  static Models<Question> AllQuestions() { return All(); }
  static std::shared_ptr<Question> GetQuestionById(std::string_view id) { return Find(&Question::Id, id); }

 private:
  void PostLoad() override { SortItemsBy(&Question::Sequence); }
};

}  // namespace tollimo
