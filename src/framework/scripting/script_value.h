#pragma once

#include <functional>
#include <span>

#include "framework/models/json.h"

namespace tollimo {

/// An error in a script, or a value that a script hands over where it does not fit.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A script's function as the game holds it. One function is always the same object, for as long as it is held.
/// Calling it after its script has gone gives null.
struct ScriptFunction {
  std::function<Json(std::span<const Json>)> Call;
};

/// How the game's types cross to and from scripts, which see nothing but Json values.
namespace scripting {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

template <class T>
concept Map = requires {
  typename T::mapped_type;
};

/// These throw ScriptError for a value of the wrong kind.
bool ExpectFlag(const Json& value);
double ExpectNumber(const Json& value);
std::int64_t ExpectInteger(const Json& value, bool wide);
std::string ExpectText(const Json& value);
JsonObject ExpectDictionary(const Json& value);
JsonArray ExpectList(const Json& value);
std::shared_ptr<void> ExpectObject(const Json& value, const std::type_info& type);

/// Nil gives none.
template <class Object>
std::shared_ptr<Object> ExpectShared(const Json& value) {
  return value.IsNull() ? nullptr : std::static_pointer_cast<Object>(ExpectObject(value, typeid(Object)));
}

/// Numbers, texts, lists and maps are copied, and an enumeration is its number. Any other object is copied too if it
/// can be; one that is given by plain pointer, or cannot be copied, must outlive the script.
template <class T>
Json ToScript(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (IsA<T, std::optional>) {
    return value ? ToScript(*value) : Json();
  } else if constexpr (IsA<T, std::vector>) {
    JsonArray list = JsonArray::New();
    for (const auto& element : value) list.Add(ToScript(element));
    return list;
  } else if constexpr (Map<T>) {
    JsonObject dictionary = JsonObject::New();
    for (const auto& [key, element] : value) dictionary.Set(ToScript(key).ToString(), ToScript(element));
    return dictionary;
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (std::is_pointer_v<T>) {
    return std::shared_ptr<std::remove_pointer_t<T>>(std::shared_ptr<void>(), value);
  } else if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_shared<T>(value);
  } else {
    return ToScript(&value);
  }
}

template <class T>
decltype(auto) FromScript(const Json& value);

template <class Result, class... Arguments>
void ConvertToAction(std::function<Result(Arguments...)>& callback, std::shared_ptr<ScriptFunction> function) {
  if (!function) return;
  callback = [function](Arguments... arguments) -> Result {
    const std::vector<Json> values{ToScript(arguments)...};
    [[maybe_unused]] const Json result = function->Call(values);
    if constexpr (!std::is_void_v<Result>) return FromScript<Result>(result);
  };
}

template <Map T>
T ConvertToDictionaryString(const Json& table) {
  T texts;
  for (const auto& [key, element] : ExpectDictionary(table)) texts[key] = element.ToString();
  return texts;
}

/// Nil gives none for the types that have one, and an error for the others.
template <class T>
decltype(auto) FromScript(const Json& value) {
  if constexpr (std::same_as<T, Json>) {
    return Json(value);
  } else if constexpr (std::same_as<T, bool>) {
    return ExpectFlag(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<T>(ExpectInteger(value, sizeof(T) > sizeof(int)));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(ExpectNumber(value));
  } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
    return ExpectText(value);
  } else if constexpr (std::same_as<T, JsonObject>) {
    return ExpectDictionary(value);
  } else if constexpr (std::same_as<T, JsonArray>) {
    return ExpectList(value);
  } else if constexpr (IsA<T, std::optional>) {
    return value.IsNull() ? T() : T(FromScript<typename T::value_type>(value));
  } else if constexpr (IsA<T, std::vector>) {
    T list;
    for (const Json& element : ExpectList(value)) list.push_back(FromScript<typename T::value_type>(element));
    return list;
  } else if constexpr (Map<T>) {
    if constexpr (std::same_as<typename T::mapped_type, std::string>) {
      return ConvertToDictionaryString<T>(value);
    } else {
      T map;
      for (const auto& [key, element] : ExpectDictionary(value))
        map[key] = FromScript<typename T::mapped_type>(element);
      return map;
    }
  } else if constexpr (IsA<T, std::shared_ptr>) {
    return ExpectShared<typename T::element_type>(value);
  } else if constexpr (IsA<T, std::function>) {
    T callback;
    // Not FromScript: clang resolves a call that does not depend on T where it stands, before the return type is known.
    ConvertToAction(callback, ExpectShared<ScriptFunction>(value));
    return callback;
  } else if constexpr (std::is_pointer_v<T>) {
    return FromScript<std::shared_ptr<std::remove_pointer_t<T>>>(value).get();
  } else {
    return *static_cast<T*>(ExpectObject(value, typeid(T)).get());
  }
}

}  // namespace scripting
}  // namespace tollimo
