#pragma once

#include "framework/models/model_sequence.h"

namespace tollimo {

/// A list of models that applies every insertion and removal to the JSON array it was built from as well, so that
/// the document stays in step with it.
template <class T>
class BaseList : public ModelSequence<T> {
 public:
  using Model = std::shared_ptr<T>;
  using RecordConverter = std::function<JsonObject(const T&)>;

  explicit BaseList(JsonArray records, ModelConverter<T> toModel = MakeModel<T>, RecordConverter toRecord = nullptr)
      : ModelSequence<T>(std::move(records), std::move(toModel)), _toRecord(std::move(toRecord)) {
    if (!_toRecord) _toRecord = &T::GetRaw;
    ReLoadModels();
  }

  static std::optional<Models<T>> GetListFromArray(const JsonArray& array,
                                                   const ModelConverter<T>& converter = MakeModel<T>) {
    return tollimo::GetListFromArray<T>(array, converter);
  }

  void ReLoadModels() { this->BuildModels(); }
  bool IsReadOnly() const { return false; }

  /// Replaces the model only: the old record stays in the document.
  void SetAt(int index, Model model) { this->_models.at(index) = std::move(model); }

  void Add(Model model) {
    this->_raw.Add(_toRecord(*model));
    this->_models.push_back(std::move(model));
  }

  void Insert(int index, Model model) {
    if (index < 0 || index > this->Count()) throw std::out_of_range("No such place in the list");
    this->_raw.Insert(index, _toRecord(*model));
    this->_models.insert(this->_models.begin() + index, std::move(model));
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= this->Count()) throw std::out_of_range("No such place in the list");
    this->_raw.RemoveAt(index);
    this->_models.erase(this->_models.begin() + index);
  }

  bool Remove(const Model& model) {
    if (model) this->_raw.Remove(_toRecord(*model));
    const int index = this->IndexOf(model);
    if (index >= 0) this->_models.erase(this->_models.begin() + index);
    return index >= 0;
  }

  void Clear() {
    this->_models.clear();
    this->_raw.Clear();
  }

  /// The raw elements that are objects, in order.
  std::vector<JsonObject> GetRawEnumerator() const {
    std::vector<JsonObject> records;
    for (const Json& element : this->_raw) {
      if (element.Is<JsonObject>()) records.push_back(element.AsObject());
    }
    return records;
  }

  template <class Converter>
  auto ConvertAll(Converter converter) const {
    std::vector<std::decay_t<std::invoke_result_t<Converter, const Model&>>> results;
    for (const Model& model : *this) results.push_back(std::invoke(converter, model));
    return results;
  }

  /// Throws std::invalid_argument when the models do not fit from `arrayIndex` on.
  void CopyTo(Models<T>& array, int arrayIndex) const {
    if (arrayIndex < 0) throw std::invalid_argument("arrayIndex is negative");
    if (arrayIndex + this->_models.size() > array.size()) {
      throw std::invalid_argument("Index is greater than or equal to array length");
    }
    for (const Model& model : *this) array[arrayIndex++] = model;
  }

 private:
  RecordConverter _toRecord;
};

}  // namespace tollimo
