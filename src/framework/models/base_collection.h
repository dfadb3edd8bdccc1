#pragma once

#include <algorithm>

#include "framework/models/model_sequence.h"

namespace tollimo {

/// The models of a nested array (prices, notes, rewards), built once and then served by index. Elements that are not
/// objects are skipped.
template <class T>
class BaseCollection : public ModelSequence<T> {
 public:
  explicit BaseCollection(JsonArray itemArray = {}, ModelConverter<T> constructor = MakeModel<T>)
      : ModelSequence<T>(std::move(itemArray), std::move(constructor)) {
    this->BuildModels();
  }

  /// Builds the models anew. Without an array the old models stay.
  void UpdateRaw(JsonArray itemArray) {
    this->_raw = std::move(itemArray);
    if (this->_raw) this->BuildModels();
  }

  /// Adds the model only; the JSON array is not changed.
  void Add(std::shared_ptr<T> item) { this->_models.push_back(std::move(item)); }
  /// Adds the record to the JSON array, and its model.
  void Add(const JsonObject& record) {
    this->_raw.Add(record);
    Add(this->_toModel(record));
  }
  /// Removes the model only; the JSON array is not changed.
  void Remove(std::shared_ptr<T> item) { std::erase(this->_models, item); }

  std::string ToString() const {
    std::string items;
    for (const auto& item : *this) {
      if (!items.empty()) items += "\n\t";
      if constexpr (requires { item->ToString(); }) {
        items += item->ToString();
      } else {
        items += Json(item->GetRaw()).Serialize();
      }
    }
    return "[Collection Count:" + std::to_string(this->Count()) + "\n" + (this->Count() < 1 ? "<empty>" : items) + "]";
  }
};

/// A collection that is sorted once, when it is built.
template <class T>
class BaseCollectionSorted : public BaseCollection<T> {
 public:
  /// Three-way: below 0 when the first model comes first (see `Util::GetComparisonAscending`).
  using Comparison = std::function<int(const std::shared_ptr<T>&, const std::shared_ptr<T>&)>;

  BaseCollectionSorted() = default;
  BaseCollectionSorted(JsonArray itemArray, ModelConverter<T> constructor, Comparison sortFunction)
      : BaseCollection<T>(std::move(itemArray), std::move(constructor)), _SortFunction(std::move(sortFunction)) {
    Sort();
  }

  void Sort() {
    if (!_SortFunction) return;
    std::stable_sort(this->_models.begin(), this->_models.end(),
                     [this](const auto& a, const auto& b) { return _SortFunction(a, b) < 0; });
  }

 private:
  Comparison _SortFunction;
};

}  // namespace tollimo
