#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace tollimo {

class Json;
using JsonMember = std::pair<std::string, Json>;

/// A text that is not the JSON it should be.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A reference to a dictionary that keeps its keys in insertion order, or none. Copies refer to the same dictionary.
/// None reads like an empty dictionary, and differs from one only in testing false.
class JsonObject {
 public:
  /// None.
  JsonObject() = default;
  JsonObject(std::initializer_list<JsonMember> members);
  /// A new, empty dictionary.
  static JsonObject New();

  explicit operator bool() const { return _members.get() != nullptr; }
  /// Identity, not content.
  bool operator==(const JsonObject& other) const { return _members.get() == other._members.get(); }

  bool Has(std::string_view key) const;
  /// Null when the key is missing.
  Json operator[](std::string_view key) const;
  /// Adds or replaces. A reference to none becomes a new dictionary first.
  void Set(std::string_view key, Json value);
  bool Remove(std::string_view key);
  void Clear();
  /// A new dictionary with the same entries; nested objects and arrays stay shared.
  JsonObject ShallowCopy() const;

  int Count() const;
  const JsonMember* begin() const;
  const JsonMember* end() const;

 private:
  struct Members;
  JsonMember* Find(std::string_view key) const;

  std::shared_ptr<Members> _members;
};

/// A reference to a list of values, or none. Copies refer to the same list; none reads like an empty one.
class JsonArray {
 public:
  /// None.
  JsonArray() = default;
  /// A new list: `JsonArray::Of({1, "two"})`.
  static JsonArray Of(std::vector<Json> values);
  /// A new, empty list.
  static JsonArray New();

  explicit operator bool() const { return _values.get() != nullptr; }
  /// Identity, not content.
  bool operator==(const JsonArray& other) const { return _values.get() == other._values.get(); }

  /// Null outside the list.
  Json operator[](int index) const;
  /// A reference to none becomes a new list first.
  void Add(Json value);
  /// `Insert` and `RemoveAt` throw std::out_of_range for a place that does not exist.
  void Insert(int index, Json value);
  void RemoveAt(int index);
  /// Removes the first element that is this very dictionary.
  bool Remove(const JsonObject& record);
  void Clear();

  int Count() const;
  const Json* begin() const;
  const Json* end() const;

 private:
  std::shared_ptr<std::vector<Json>> _values;
};

/// An object of the game that travels inside a value: as a broker parameter, or to and from a script.
struct HostObject {
  std::shared_ptr<void> object;
  const std::type_info* type = nullptr;
  bool operator==(const HostObject& other) const { return object == other.object; }
};

/// One value of a document, of the save, of a broker message or of a script. It remembers the kind that it was made
/// with. Objects and arrays are held by reference, so a model and the document it came from always agree.
class Json {
 public:
  /// Nesting beyond this is refused, so that no input can exhaust the stack.
  static constexpr int MAX_DEPTH = 128;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(std::nullopt_t) {}
  template <std::same_as<bool> T>
  Json(T flag) : _value(flag) {}
  Json(int number) : _value(number) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Json(T number)
      : _value(static_cast<std::int64_t>(number)) {}
  Json(float number) : _value(number) {}
  Json(double number) : _value(number) {}
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(JsonObject object);
  Json(JsonArray array);
  Json(HostObject host);
  template <class T>
  Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
  template <class T>
  Json(const std::vector<T>& values) : Json(JsonArray::Of(std::vector<Json>(values.begin(), values.end()))) {}
  template <class T>
  Json(std::shared_ptr<T> object)
      : Json(HostObject{std::const_pointer_cast<std::remove_const_t<T>>(std::move(object)), &typeid(T)}) {}

  /// Reads the first value of the text and ignores what follows it. Throws JsonError.
  static Json Parse(std::string_view text);
  /// The same, with null for a text that is not JSON.
  static Json TryParse(std::string_view text);
  /// The compact text. Saves, hashes and signatures depend on every byte of it.
  std::string Serialize() const;

  /// Whether the value is exactly a bool, int, std::int64_t, float, double, std::string, JsonObject, JsonArray or
  /// HostObject. The reader makes only std::int64_t and double of numbers.
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }
  /// The value when it is exactly a T, else null.
  template <class T>
  const T* GetIf() const {
    return std::get_if<T>(&_value);
  }
  bool IsNull() const { return Is<std::monostate>(); }
  bool IsNumber() const { return Is<int>() || Is<std::int64_t>() || Is<float>() || Is<double>(); }

  /// The text form: a text unchanged, a number in digits, "True" or "False", "" for null, JSON for the rest.
  std::string ToString() const;
  /// The number readers parse the text form, so "5" reads as 5, while 2.5 is no integer and gives the fallback.
  int AsInt(int fallback = 0) const;
  std::int64_t AsLong(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  /// These parse nothing: a value of another kind gives false or none.
  std::optional<double> Number() const;
  bool AsBool() const;
  std::optional<std::string> AsString() const;
  JsonObject AsObject() const;
  JsonArray AsArray() const;
  /// The game object, when it was handed over as a std::shared_ptr<T> of this very T.
  template <class T>
  std::shared_ptr<T> AsHost() const {
    const HostObject* host = GetIf<HostObject>();
    return host && *host->type == typeid(T) ? std::static_pointer_cast<T>(host->object) : nullptr;
  }

  /// Null unless this is an object with that key, so that reads can be chained.
  Json operator[](std::string_view key) const { return AsObject()[key]; }
  /// Numbers compare by value whatever their kind; objects and arrays by identity.
  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JsonObject, JsonArray, HostObject>
      _value;
};

}  // namespace tollimo
