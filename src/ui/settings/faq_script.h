#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Label;
class Sprite;
class Table;
}  // namespace engine

namespace tollimo {

/// A question above its answer, on a card that is as tall as they need.
class FAQItem final : public engine::Component {
 public:
  engine::Handle<engine::Label> Question, Answer;
  engine::Handle<engine::Sprite> Card;

  void UpdateItem(const std::string& q, const std::string& ans);
};

/// Lists the parents' questions, as the document has them each time it is shown.
class FAQScript final : public engine::Component {
 public:
  engine::Handle<engine::Table> table;
  /// Makes one more row below an object.
  std::function<FAQItem&(engine::Object&)> RowTemplate;
  std::vector<engine::Handle<FAQItem>> FAQItems;

 private:
  void OnShow() override;
};

}  // namespace tollimo
