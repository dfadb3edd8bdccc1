#pragma once

#include "framework/scripting/script_value.h"

namespace tollimo {
namespace scripting {

/// An operation, getter or setter as a script calls it. One that needs an object gets it as its first value.
struct Callable {
  std::function<Json(std::span<const Json>)> call;
  /// Not counting the object.
  std::size_t parameters = 0;
  bool needsObject = false;
};

enum class Role { Method, Getter, Setter };

void DeclareType(const std::type_info& type, std::string name);
void DeclareMember(const std::type_info& type, std::string name, Role role, Callable callable);
void DeclareBase(const std::type_info& type, const std::type_info& base, void* (*toBase)(void*));
void DeclareGlobal(std::string name, std::function<Json()> value);
/// The value that stands for a type's static members.
Json StaticsOf(const std::type_info& type);

template <class... Parameters>
struct ParameterList {};

template <class R, class... A>
ParameterList<std::remove_cvref_t<A>...> ParametersOfFunction(std::function<R(A...)>);
template <class Self, class R, class C, class... A>
ParameterList<Self, std::remove_cvref_t<A>...> ParametersOfMember(R (C::*)(A...));
template <class Self, class R, class C, class... A>
ParameterList<Self, std::remove_cvref_t<A>...> ParametersOfMember(R (C::*)(A...) const);

template <class Self, class F, class... A, std::size_t... I>
Callable BindWith(F function, ParameterList<A...>, std::index_sequence<I...>) {
  constexpr bool needsObject = ((I == 0 && std::same_as<A, Self>) || ...);
  const auto call = [function]([[maybe_unused]] std::span<const Json> values) -> Json {
    if constexpr (std::is_void_v<decltype(std::invoke(function, FromScript<A>(values[I])...))>) {
      std::invoke(function, FromScript<A>(values[I])...);
      return {};
    } else {
      return ToScript(std::invoke(function, FromScript<A>(values[I])...));
    }
  };
  return {call, sizeof...(A) - needsObject, needsObject};
}

template <class Self, class F, class... A>
Callable BindWith(F function, ParameterList<A...> parameters) {
  return BindWith<Self>(std::move(function), parameters, std::index_sequence_for<A...>());
}

template <class Self, class F>
Callable Bind(F function) {
  if constexpr (std::is_member_object_pointer_v<F>) {
    return BindWith<Self>(function, ParameterList<Self>());
  } else if constexpr (std::is_member_function_pointer_v<F>) {
    return BindWith<Self>(function, decltype(ParametersOfMember<Self>(function))());
  } else {
    return BindWith<Self>(function, decltype(ParametersOfFunction(std::function(function)))());
  }
}

}  // namespace scripting

/// Declares what scripts can reach of the type T. A member is a static function, a member function, a field or a
/// lambda; a lambda whose first parameter is a `T&` works on the object. Declarations of one type add up.
///
///     ScriptClass<Wallet>("Wallet")
///         .Property("Coins", &Wallet::Coins, &Wallet::SetCoins)
///         .Method("Pay", &Wallet::Pay);
template <class T>
class ScriptClass {
 public:
  explicit ScriptClass(std::string name) { scripting::DeclareType(typeid(T), std::move(name)); }

  /// Methods may share a name if their parameter counts differ. Arguments that a script leaves out are nil.
  template <class F>
  ScriptClass& Method(std::string name, F function) {
    return Declare(std::move(name), scripting::Role::Method, std::move(function));
  }

  template <class Getter>
  ScriptClass& Property(std::string name, Getter get) {
    return Declare(std::move(name), scripting::Role::Getter, std::move(get));
  }

  template <class Getter, class Setter>
  ScriptClass& Property(std::string name, Getter get, Setter set) {
    return Property(name, std::move(get)).Declare(name, scripting::Role::Setter, std::move(set));
  }

  ScriptClass& Constant(std::string name, Json value) {
    return Property(std::move(name), [value] { return value; });
  }

  /// Lends T everything declared for its base class. `BaseModel` is declared already.
  template <class Base>
  ScriptClass& Extends() {
    scripting::DeclareBase(typeid(T), typeid(Base),
                           [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
    return *this;
  }

  /// For a list or collection: `Count`, `IndexOf`, `GetRaw`, and `list[0]`.
  ScriptClass& Sequence() {
    return Property("Count", &T::Count)
        .Method("IndexOf", &T::IndexOf)
        .Method("GetRaw", &T::GetRaw)
        .Property("Items", &T::Items)
        .Method("Item", [](const T& list, int index) { return list[index]; });
  }

  /// Gives every script made from now on T's static members under this name.
  ScriptClass& Global(std::string name) {
    scripting::DeclareGlobal(std::move(name), [] { return scripting::StaticsOf(typeid(T)); });
    return *this;
  }

 private:
  template <class F>
  ScriptClass& Declare(std::string name, scripting::Role role, F function) {
    scripting::DeclareMember(typeid(T), std::move(name), role, scripting::Bind<T>(std::move(function)));
    return *this;
  }
};

}  // namespace tollimo
