#pragma once

#include <functional>

#include "framework/models/enum_names.h"
#include "framework/models/json.h"

namespace tollimo {

/// Models are shared, because documents are reloaded while scenes still hold their entries.
template <class T>
using Models = std::vector<std::shared_ptr<T>>;

template <class T>
using ModelConverter = std::function<std::shared_ptr<T>(JsonObject)>;

/// The usual converter: constructs a T over the record.
template <class T>
std::shared_ptr<T> MakeModel(JsonObject record) {
  return std::make_shared<T>(std::move(record));
}

/// One model for each element that is an object, in order; none without an array or a converter.
template <class T>
std::optional<Models<T>> GetListFromArray(const JsonArray& array, const ModelConverter<T>& converter = MakeModel<T>) {
  if (!array || !converter) return std::nullopt;
  Models<T> models;
  for (const Json& element : array) {
    if (JsonObject record = element.AsObject()) models.push_back(converter(std::move(record)));
  }
  return models;
}

/// A typed, live view over one JSON object. It owns no copy: getters read the record on every call, and `Set` writes
/// it. A missing key, a malformed value and an absent record all give the getter's default.
class BaseModel {
 public:
  BaseModel() = default;
  explicit BaseModel(JsonObject doc) : _Record(std::move(doc)) {}
  virtual ~BaseModel() = default;

  /// Replaces the whole record. An override is not run by this class's constructor: call it from your own.
  virtual void UpdateDoc(JsonObject doc) { _Record = std::move(doc); }
  JsonObject GetRaw() const { return _Record; }
  /// Not virtual: a model whose id has another key or type declares its own.
  std::optional<std::string> Id() const;

  Json operator[](std::string_view key) const { return _Record[key]; }
  /// Does nothing while the record is absent.
  void Set(std::string_view key, Json value);

  int GetInt(std::string_view key) const;
  std::uint32_t GetUInt(std::string_view key) const;
  std::int64_t GetLong(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  /// None unless the value is a text.
  std::optional<std::string> GetString(std::string_view key) const;
  /// The value's text form; empty when it is missing.
  std::string GetAsString(std::string_view key) const;
  /// The texts of the array under the key.
  std::vector<std::string> GetStringList(std::string_view key) const;

  /// The value when it is exactly a T (see `Json::Is`), else T's default.
  template <class T>
  T Get(std::string_view key) const {
    const Json value = _Record[key];
    return value.Is<T>() ? *value.GetIf<T>() : T{};
  }

  template <class E, std::size_t N>
  E GetEnum(std::string_view key, const EnumName<E> (&names)[N], E fallback = E{}) const {
    return ParseEnum(names, GetString(key).value_or("")).value_or(fallback);
  }

  /// A model over the object under the key; its record is absent when there is no such object.
  template <class T>
  std::shared_ptr<T> GetModel(std::string_view key, const ModelConverter<T>& converter = MakeModel<T>) const {
    return converter(Get<JsonObject>(key));
  }

  /// None when there is no array under the key.
  template <class T>
  std::optional<Models<T>> GetModelListFromArray(std::string_view key,
                                                 const ModelConverter<T>& converter = MakeModel<T>) const {
    return GetListFromArray<T>(Get<JsonArray>(key), converter);
  }

 protected:
  JsonObject _Record;
};

}  // namespace tollimo
