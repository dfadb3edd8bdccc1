#pragma once

#include "framework/models/base_model.h"

namespace tollimo {

/// What lists and collections share: models in order, read by place or by identity, over one JSON array.
template <class T>
class ModelSequence {
 public:
  using value_type = std::shared_ptr<T>;

  int Count() const { return static_cast<int>(_models.size()); }
  /// Throws std::out_of_range outside `Count`.
  std::shared_ptr<T> operator[](int index) const { return _models.at(index); }
  /// The place of that very model, or -1.
  int IndexOf(const std::shared_ptr<T>& item) const {
    for (int i = 0; i < Count(); ++i) {
      if (_models[i] == item) return i;
    }
    return -1;
  }
  bool Contains(const std::shared_ptr<T>& item) const { return IndexOf(item) >= 0; }
  JsonArray GetRaw() const { return _raw; }

  /// A copy of the sequence, to walk while it is being changed.
  Models<T> Items() const { return _models; }
  auto begin() const { return _models.begin(); }
  auto end() const { return _models.end(); }

 protected:
  ModelSequence(JsonArray raw, ModelConverter<T> converter) : _raw(std::move(raw)), _toModel(std::move(converter)) {}
  void BuildModels() { _models = GetListFromArray<T>(_raw, _toModel).value_or(Models<T>{}); }

  JsonArray _raw;
  ModelConverter<T> _toModel;
  Models<T> _models;
};

}  // namespace tollimo
